/*
 * Moves the game between its live state and the save store, and looks up creatures in the saved
 * garden. Loading fills the options and progress parts of the state. Saving rebuilds the whole
 * record from the world in the garden, but in a minigame changes only the progress and perhaps one
 * creature's badge, so the garden rows from the last load or save survive. The options are written
 * in every scene.
 */
#include "core/hand/save_game.h"

#include "core/game.h"
#include "core/hand/hand.h"
#include "core/save/save_store.h"

namespace radidode {
namespace {

GardenData collect_garden(const World& world) {
  std::vector<const Persistent*> things;
  for (const Persistent& thing : world.all<Persistent>()) things.push_back(&thing);

  // The rebuild creates the last row first; going backwards here, every row keeps its number.
  GardenData garden;
  for (auto thing = things.rbegin(); thing != things.rend(); ++thing) (*thing)->save_to(garden);
  return garden;
}

void record_garden(const Game& game, SaveData& saved) {
  saved = {game.state, hand_of(game).backpack(), collect_garden(game.world)};
  // Must follow the assignment above, which replaces the whole record, progress included.
  saved.progress.lastLoginDate = hand_of(game).login();
}

void record_results(const Game& game, SaveData& saved) {
  const GameState& state = game.state;
  saved.progress = state;
  if (!state.dojoWon) return;
  // The record found lies in the same store that `save_game` writes next, so the badge goes out
  // with it. A creature without a saved row gets none.
  if (VazudRecord* winner = saved_vazud(game, state.dojoWith)) {
    winner->dojoData.at(state.dojo_badge()) = true;
  }
}

}  // namespace

void load_game(Game& game) {
  SaveStore& saves = game.saves();
  static_cast<Options&>(game.state) = saves.load_options();
  saves.load({.now = game.host.now(), .creature_name = game.in_garden() ? "Vazud" : "Slimey"});
  static_cast<Progress&>(game.state) = saves.saved.progress;
}

void save_game(Game& game) {
  SaveStore& saves = game.saves();
  if (game.in_garden()) {
    // Comes before the garden is collected, so that whatever it changes is in the record written.
    hand_of(game).bank_away_credit();
    record_garden(game, saves.saved);
    saves.write_saved();
  } else if (game.traits().is_minigame()) {
    record_results(game, saves.saved);
    saves.write_saved();
  }
  save_options(game);
}

void save_options(Game& game) {
  const Pixels corner = game.host.window().position();
  game.state.window_x = corner.x;
  game.state.window_y = corner.y;
  game.saves().write_options(game.state);
}

std::optional<VazudRecord> read_selected_vazud(const Game& game) {
  const auto& rows = game.saves().saved.garden.creatures;
  if (rows.empty()) return std::nullopt;
  // Searches from the last row down and stops at row 1 untested, which makes the first row the
  // fallback: with three rows and none selected, slot goes 3, 2, 1.
  std::size_t slot = rows.size();
  while (slot > 1 && !rows[slot - 1].selected) --slot;
  return rows[slot - 1];
}

// Hands out a copy: changes to it do not reach the save, unlike those made through `saved_vazud`.
std::optional<VazudRecord> read_vazud_by_number(const Game& game, double id) {
  const VazudRecord* record = id != 0 ? saved_vazud(game, id) : nullptr;
  return record != nullptr ? std::optional(*record) : std::nullopt;
}

int find_vazud_slot(const Game& game, double id) {
  const auto& rows = game.saves().saved.garden.creatures;
  // With the ids 7, 9, 7, looking for 7 gives 3 and looking for 5 runs down to 0.
  auto slot = static_cast<int>(rows.size());
  while (slot > 0 && rows[slot - 1].vnumber != id) --slot;
  return slot;
}

// Points into the rows themselves, so it must not be kept past a `save_game` in the garden, which
// replaces them.
VazudRecord* saved_vazud(const Game& game, double id) {
  const int slot = find_vazud_slot(game, id);
  return slot > 0 ? &game.saves().saved.garden.creatures[slot - 1] : nullptr;
}

}  // namespace radidode
