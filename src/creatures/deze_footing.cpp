// Where a creature may stand: apart from the others, clear of walls and bushes, lower by the sea.

#include "core/game.h"
#include "creatures/deze.h"
#include "garden/layout/block.h"
#include "garden/motion.h"
#include "garden/plants/starter_bush.h"
#include "garden/plots.h"
#include "garden/props/bush.h"
#include "garden/props/statue.h"
#include "garden/water_rules.h"

namespace radidode {

void Deze::collisions() {
  if (select_hand()) return;
  const Shape body = shape();
  if (const Block* wall = world().touching<Block>(body)) return meet_wall(*wall);
  if (speed != 0) return;
  if (world().touching<StoneDude>(body) != nullptr) move_by({1, 1});
  if (const bush_tall* hedge = world().touching<bush_tall>(body)) edge_out_of(*hedge);
  if (const bush* shrub = world().touching<bush>(body)) edge_out_of(*shrub);
  if (world().touching<bush_wide>(body) != nullptr) y += 1;
}

void Deze::meet_wall(const Entity& wall) {
  if (speed != 0) {
    bounce_off_solids();
    return sc_pt3(direction + 180, vcolor);
  }
  // It hatched there or was put there, and could not take a single step: it slides inward.
  constexpr double kSlide = 2;
  const Rect bounds = wall.shape().bounds();
  const Vec2 inward = Vec2(state().garden_width / 2, state().garden_height) - bounds.centre();
  if (bounds.width() < bounds.height()) {
    x += std::copysign(kSlide, inward.x);
  } else {
    y += std::copysign(kSlide, inward.y);
  }
}

/// By the nearer side, unless the garden ends there: that would wedge it against the wall.
void Deze::edge_out_of(const Entity& obstacle) {
  constexpr Vec2 kRoomNeeded{64, 40};
  const Rect bounds = obstacle.shape().bounds();
  const Vec2 to_clear = bounds.size() / 2.0 + kRoomNeeded;
  Vec2 way{x >= obstacle.x ? 1 : -1, y > obstacle.y ? 1 : -1};
  const Vec2 exit = bounds.centre() + way * to_clear;
  if (!is_inside_plots(world(), {exit.x, y})) way.x = -way.x;
  if (!is_inside_plots(world(), {x, exit.y})) way.y = -way.y;
  move_by(way);
}

void Deze::keep_apart() {
  constexpr double kElbowRoom = 2;
  if (const Deze* other = neighbour(Circle{position(), kElbowRoom}, kElbowRoom)) {
    move_apart(*this, *other);
  } else {
    keep_apart_from<BG_Bush2>(*this);
  }
}

void Deze::sink_by_the_sea() {
  if (select_hand()) z = 0;
  const WaterBand band = water_band_of(*this);
  if (band == WaterBand::shore && v_flying < 1 && !is_off_the_ground(sprite)) {
    z = shore_height(*this);
  }
  if (band == WaterBand::deep) ripple_over(*this);
}

}  // namespace radidode
