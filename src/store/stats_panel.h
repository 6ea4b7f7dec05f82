#pragma once

#include "core/game_entity.h"

namespace radidode {

/// So that the signs over the garden keep off the button that opens the panel.
void name_stats_button(const GameEntity& owner);
/// Where the stats button shows, in window pixels.
Rect stats_button_area(const GameState& state);

/// Slides, answers and draws the selected creature's panel at the right edge, and the button that
/// opens it. Call it once a frame, in design pixels.
void run_stats_panel(const GameEntity& owner, DrawList& out);

}  // namespace radidode
