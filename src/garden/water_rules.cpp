/*
 * Decides how things meet the water: which band they lie in, how deep they sink and how currents
 * move them. Bands depend on y alone, measured from the lawn's front edge.
 */
#include "garden/water_rules.h"

#include "engine/world.h"
#include "garden/water/glints.h"

namespace radidode {

WaterBand water_band_of(const GameEntity& thing) {
  constexpr double kShoreWidth = 128;
  const double beyond_lawn = thing.y - thing.state().garden_height;
  if (beyond_lawn <= 0) return WaterBand::lawn;
  // The edge itself is still lawn; 127 beyond it is shore and 128 is deep.
  return beyond_lawn < kShoreWidth ? WaterBand::shore : WaterBand::deep;
}

bool is_in_pond(const GameEntity& thing) {
  return thing.world().touching<Pond1>(thing.position()) != nullptr;
}

double shore_height(const GameEntity& thing) {
  constexpr double kRunPerDrop = 2.5;
  // Falls below zero past the lawn: 100 beyond the edge gives -40.
  return (thing.state().garden_height - thing.y) / kRunPerDrop;
}

void ripple_over(const GameEntity& thing) { thing.world().spawn<movingPond>(thing.position()); }

void sink(GameEntity& thing) {
  switch (water_band_of(thing)) {
    case WaterBand::lawn:
      thing.z = std::max(thing.z, 0.0);  // It may have been fetched out of the sea.
      return;
    case WaterBand::shore:
      thing.z = shore_height(thing);
      return;
    case WaterBand::deep:
      // Depth here follows the thing's own size, not the slope, so half its height is under.
      thing.z = -thing.size().y / 2;
      return ripple_over(thing);
  }
}

void drift(GameEntity& thing, double reach) {
  constexpr double kRiverSpeed = 1;
  constexpr double kFallsSpeed = 3;
  // Measured anew at each call, because the river may already have moved the thing before the
  // falls are tested.
  const auto wetted = [&] { return Rect::around(thing.position(), thing.size() * reach); };
  if (thing.world().touching<RiverCurrent>(wetted()) != nullptr) thing.y += kRiverSpeed;

  Rect lower_half = wetted();
  // The falls pull once they reach the thing's middle. Where both currents touch, it moves 4 in
  // one call.
  lower_half.top = thing.y - 1;
  if (thing.world().touching<FallsCurrent>(lower_half) != nullptr) thing.y += kFallsSpeed;
}

}  // namespace radidode
