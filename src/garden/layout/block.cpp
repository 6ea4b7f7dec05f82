/*
 * Puts a wall in one of the garden's four corners and stretches its hit box to the next: top left
 * runs down, bottom left to the right, bottom right up and top right to the left.
 */
#include "garden/layout/block.h"

namespace radidode {

void Block::create() {
  snap_to_border();
  set_timer(Timer::snap, 2);  // Again, once the layout has settled the garden's width.
}

void Block::snap_to_border() {
  constexpr double kThickness = 16;
  constexpr double kFarFrom = 250;
  // The second snap reads the position left by the first, so it finds the same corner only while a
  // far corner lies beyond 250.
  const bool right = x > kFarFrom;
  const bool bottom = y > kFarFrom;
  const Vec2 far_corner = Vec2(state().garden_width, 2 * state().garden_height) - kThickness;
  move_to({right ? far_corner.x : 0, bottom ? far_corner.y : 0});

  Rect wall = Rect::at({}, Vec2(kThickness));
  if (right && bottom) {
    wall.top -= far_corner.y;
  } else if (right) {
    wall.left -= far_corner.x;
  } else if (bottom) {
    wall.right += far_corner.x;
  } else {
    wall.bottom += far_corner.y;
  }
  hit_box = wall;
}

}  // namespace radidode
