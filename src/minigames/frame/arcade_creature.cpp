/*
 * Supplies a creature record for the arcade games, taken from the garden's selection or else built
 * on the spot.
 */
#include "minigames/frame/arcade_creature.h"

#include "core/game.h"
#include "core/hand/save_game.h"
#include "core/save/save_store.h"

namespace radidode {

VazudRecord arcade_creature(const Game& game) {
  if (auto selected = read_selected_vazud(game)) return *std::move(selected);

  VazudRecord stand_in;
  stand_in.vmood = stand_in.vbelly = 95;
  for (const Ability& ability : kAbilities) {
    stand_in.*ability.level = 1;
    stand_in.*ability.points = 15;
  }
  // Only a player without a save file gets this colour and these stats; otherwise the record's
  // defaults stay.
  if (!game.saves().has_savefile()) {
    stand_in.vcolor = kGreen;
    stand_in.runlevel = stand_in.vflystat = stand_in.vstaminastat = 55;
  }
  return stand_in;
}

}  // namespace radidode
