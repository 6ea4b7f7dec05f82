/*
 * Draws brief lights on the water: sparkles that live while they are on the river and have
 * brightness left, and ripples that a timer removes.
 */
#include "garden/water/glints.h"

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/scenery/levels.h"
#include "garden/water_rules.h"

namespace radidode {

void waterSparkle::create() {
  sprite = spr_water_sparkle;
  z = 2;
  if (random().one_in(2)) y /= 2;
  // Tested after the halving above, which may have moved the sparkle off the river.
  if (!is_on_river()) return destroy();
  set_velocity({0, random().below(2)});
}

void waterSparkle::step() {
  constexpr double kStride = 0.05;
  constexpr double kPeak = 2;
  set_depth();
  // Climbs to 2 although drawing stops at 1, so the glint stays at full brightness for about 40
  // steps between brightening and fading.
  if (!vtime2) vtime2 = (vtime += kStride) > kPeak;
  if (vtime2) vtime -= kStride;
  if (vtime < 0 || !is_on_river()) destroy();
}

void waterSparkle::draw(DrawList& out) {
  if (!in_3d()) return;
  floor_draw(out, {.at = position_3d(), .sprite = sprite, .paint = {kWhite, std::min(vtime, 1.0)}});
}

bool waterSparkle::is_on_river() const {
  return world().touching<RiverCurrent>(Rect::around(position(), {2, 2})) != nullptr;
}

void movingPond::create() {
  sprite = spr_deep_ripple;
  scale = {4, 5};
  set_timer(Timer::vanish, 2);
}

void movingPond::draw(DrawList& out) {
  const auto level = out.at_height(kSeaLevel);
  Entity::draw(out);
}

}  // namespace radidode
