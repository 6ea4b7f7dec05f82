#pragma once

#include "core/game_state.h"
#include "engine/draw_list.h"

namespace radidode {

/// The doctor's report, over the window's right half and `scroll` pixels up. Answers its height.
double draw_report(const GameState& state, DrawList& out, const VazudRecord& patient,
                   double scroll);

}  // namespace radidode
