/*
 * Brings walkers back into the plots and goods back into the garden's bounds. A walker is tried at
 * points ever 64 units nearer to the first plot and is moved just once, to the first point that
 * lies in any plot.
 */
#include "garden/plots.h"

#include "engine/world.h"

namespace radidode {
namespace {

double stride_toward(double from, double to) {
  constexpr double kStride = 64;
  // Without the test for equality, copysign would turn a difference of zero into a full stride.
  return from == to ? 0 : std::copysign(kStride, to - from);
}

Vec2 nearest_point_in_plots(const World& world, Vec2 point) {
  std::optional<Vec2> nearest;
  for (const GardenSection& plot : world.all<GardenSection>()) {
    const Vec2 inside = plot.shape().bounds().nearest_point(point);
    if (!nearest || distance_between(inside, point) < distance_between(*nearest, point)) {
      nearest = inside;
    }
  }
  // With no plots the point comes back unchanged.
  return nearest.value_or(point);
}

}  // namespace

bool is_inside_plots(const World& world, Vec2 point) {
  return world.touching<GardenSection>(Rect::around(point, {2, 2})) != nullptr;
}

void keep_inside_plots(GameEntity& walker) {
  const World& world = walker.world();
  const GardenSection* home = world.first<GardenSection>();
  if (home == nullptr) return;

  // Near a corner the strides swing to and fro for ever, and from far away they take too long.
  constexpr int kMostStrides = 32;
  Vec2 point = walker.position();
  // The last point tested is 31 strides, or 1,984 units along each axis, from the start.
  for (int i = 0; i < kMostStrides; ++i) {
    if (is_inside_plots(world, point)) return walker.move_to(point);
    point += Vec2(stride_toward(point.x, home->x), stride_toward(point.y, home->y));
  }
  // Measured from where the walker still stands, not from where the strides ended.
  walker.move_to(nearest_point_in_plots(world, walker.position()));
}

void keep_inside_garden(GameEntity& thing) {
  const GameState& state = thing.state();
  const Rect garden{0, 0, state.garden_width, 2 * state.garden_height};
  thing.move_to(garden.nearest_point(thing.position()));
}

}  // namespace radidode
