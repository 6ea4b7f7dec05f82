#pragma once

#include "core/game_state.h"
#include "engine/draw_list.h"

namespace radidode {

/// How far each side of the panel has swollen; 1 is at rest.
struct Breath {
  double left = 1;
  double right = 1;
};

/// The changelog, on a dark band as tall as the window.
void draw_whats_new(const GameState& state, DrawList& out, Vec2 at, Breath breath);

}  // namespace radidode
