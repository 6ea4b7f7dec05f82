#pragma once

#include <optional>

#include "core/vazud_record.h"

namespace radidode {

class Game;

/// Reads both files into the game's state, as every scene entry does.
void load_game(Game& game);

/// Writes the options and what the current scene can change: in the garden, everything.
void save_game(Game& game);
void save_options(Game& game);

// The minigames know a creature only from the saved garden.

/// The selected creature, or else that of the first row.
std::optional<VazudRecord> read_selected_vazud(const Game& game);
/// The id 0 finds nobody.
std::optional<VazudRecord> read_vazud_by_number(const Game& game, double id);
/// The highest row that holds the id, from 1; 0 when none does.
int find_vazud_slot(const Game& game, double id);
/// That row's record, to be changed before the next save; null when there is none.
VazudRecord* saved_vazud(const Game& game, double id);

}  // namespace radidode
