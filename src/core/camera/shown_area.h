#pragma once

#include "engine/geometry.h"

namespace radidode {

class Game;

// Where a thing drawn through the 3D camera shows in the view, so that a press finds it anywhere
// on its picture, however near the camera it stands.

/// An upright picture facing the camera, standing at `foot`. `box` is about the foot, x to the
/// right and y down, in scene units.
Rect upright_on_view(const Game& game, Vec3 foot, const Rect& box);

/// What a box that stands on `ground`, from `bottom` to `top`, covers of the view.
Rect block_on_view(const Game& game, const Rect& ground, double bottom, double top);

/// Whether a point of the view lies on a box that stands on `ground`, from `bottom` to `top`.
bool block_shows_at(const Game& game, const Rect& ground, double bottom, double top, Vec2 point);

}  // namespace radidode
