/*
 * Pins a button to the view; a press on it goes to the race room if a Pet exists in the world, and
 * otherwise shows a message.
 */
#include "minigames/race/race_button.h"

#include "art/race.h"
#include "core/game.h"
#include "core/pet.h"

namespace radidode {

void MiniGame3_Select::create() { sprite = spr_race_select; }

void MiniGame3_Select::pointer_events() {
  if (!world_button(game()).pressed || !shape().touches(game().view_pointer())) return;
  if (world().exists<Pet>()) return game().go_to(Scene::RaceRoom);
  game().host.window().show_message("You need at least one Deze to do this,");
}

void MiniGame3_Select::end_step() {
  // Added to the view's origin at each end step, so the button keeps its place on screen while the
  // view moves.
  constexpr Vec2 kFromCorner{136, 4};
  move_to(world().view.origin() + kFromCorner);
}

}  // namespace radidode
