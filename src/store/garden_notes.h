#pragma once

#include "engine/draw_list.h"

namespace radidode {

class Game;

/// What floats over the garden, in the view's coordinates: the bars of the abilities that a meal
/// has changed, the questions that go with "Yes" and "No", and the creatures' sparks. Call it once
/// a frame.
void draw_garden_notes(const Game& game, DrawList& out);

}  // namespace radidode
