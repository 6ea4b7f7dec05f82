#pragma once

#include "core/game_state.h"
#include "engine/draw_list.h"

namespace radidode {

/// How far each side of the panel has swollen; 1 is at rest.
struct Breath {
  double left = 1;
  double right = 1;
};

/// Where the changelog's words stand when they begin at `at` on the design screen.
Rect whats_new_words(const GameState& state, const DrawList& out, Vec2 at);

/// The changelog, on a dark band as tall as the window, its words in `words`.
void draw_whats_new(const GameState& state, DrawList& out, const Rect& words, Breath breath);

}  // namespace radidode
