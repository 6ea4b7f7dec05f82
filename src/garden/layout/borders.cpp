/*
 * Plants the bushes that frame a garden segment, giving each a random scale. The first border's
 * bushes are pushed inward from their edges, while those of the right border stay centred on their
 * lines. Nothing here checks for bushes already planted: the garden's layout keeps a flag for each
 * border and calls once.
 */
#include "garden/layout/borders.h"

#include "core/game.h"
#include "garden/props/bush.h"

namespace radidode {
namespace {

constexpr double kSegmentWidth = kDesignSize.x;
constexpr double kSpacing = 116;
constexpr int kBushesDown = 5;
constexpr int kBushesAcross = 8;
constexpr double kVariety = 0.4;

enum class Edge { left, right };

// The middle of a place in a row: place 0 lies at 58, place 7 at 870.
double across(int place) { return kSpacing * (place + 0.5); }

Entity& plant_tall(Game& game, Vec2 at, double length) {
  Entity& plant = game.world.spawn<bush_tall>(at);
  plant.scale = {1 + game.random.spread(kVariety), length};
  return plant;
}

Entity& plant_wide(Game& game, Vec2 at) {
  const auto girth = [&random = game.random] {
    const double generous = 1.3 + random.below(kVariety);
    // Ends between about 1.1 and 1.7: 1.3, plus up to 0.4, less up to 0.2. It is drawn separately
    // for width and height, so the proportions vary too.
    return generous - random.below(kVariety / 2);
  };
  Entity& plant = game.world.spawn<bush_wide>(at);
  plant.scale = {girth(), girth()};
  return plant;
}

/// Moves a bush that is centred on an edge inward, until it only touches it.
void tuck_in(Entity& plant, Edge edge, Random& random) {
  // Shifts by half the width: a bush 100 wide goes 50 to the right on the left edge, 50 to the
  // left on the right edge.
  plant.x += plant.size().x / (edge == Edge::left ? 2 : -2);
  plant.move_by(random.point_in({0, 0, 1, 1}));
}

}  // namespace

void plant_first_border(Game& game) {
  constexpr double kBackRow = -16;
  Random& random = game.random;
  for (int i = 0; i < kBushesDown; ++i) {
    // Five bushes a side, at 0, 116, 232, 348 and 464.
    const double y = kSpacing * i;
    tuck_in(plant_tall(game, {0, y}, 1.2 + random.below(kVariety)), Edge::left, random);
    tuck_in(plant_tall(game, {kSegmentWidth, y}, 1.1 + random.below(kVariety)), Edge::right,
            random);
  }
  tuck_in(plant_wide(game, {across(0), kBackRow}), Edge::left, random);
  tuck_in(plant_wide(game, {across(kBushesAcross - 1), kBackRow}), Edge::right, random);
}

void plant_right_border(Game& game) {
  for (int i = 0; i < kBushesDown; ++i) {
    plant_tall(game, {2 * kSegmentWidth, kSpacing * i}, 1.1 + game.random.spread(kVariety));
  }
  // Counted from the seam between the segments, so the row starts 58 into the right one.
  for (int i = 0; i < kBushesAcross; ++i) plant_wide(game, {kSegmentWidth + across(i), 0});
}

}  // namespace radidode
