#pragma once

#include "core/edge_furniture.h"
#include "engine/draw_list.h"

// Signs, question boxes, bubbles, hints and tooltips are moved inward, never shrunk, so that they
// lie wholly inside the window; signs also keep off the buttons and icons at its edges.

namespace radidode {

class Game;

enum class Clearance { window, window_and_furniture };

/// How far a box of window pixels must move to lie inside the window (and off the furniture).
Vec2 inward_shift_in_window(const Game& game, const Rect& box,
                            Clearance clearance = Clearance::window);

/// The same for a box of the current flat space, in its units; nothing when `out` draws through
/// the camera.
Vec2 inward_shift(const Game& game, const DrawList& out, const Rect& box,
                  Clearance clearance = Clearance::window);

/// The same, keeping off these boxes of the current flat space as well.
Vec2 inward_shift_clear_of(const Game& game, const DrawList& out, const Rect& box,
                           const std::vector<Rect>& keep_off,
                           Clearance clearance = Clearance::window);

/// For a box that stands upright in the 3D scene on a plane facing the camera at `anchor`: how far
/// to move it along the plane (x to the right, y down), in the plane's units.
Vec2 inward_shift_upright(const Game& game, Vec3 anchor, const Rect& box,
                          Clearance clearance = Clearance::window);

}  // namespace radidode
