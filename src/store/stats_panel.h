#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Slides, answers and draws the selected creature's panel at the right edge, and the button that
/// opens it. Call it once a frame, in design pixels.
void run_stats_panel(const GameEntity& owner, DrawList& out);

}  // namespace radidode
