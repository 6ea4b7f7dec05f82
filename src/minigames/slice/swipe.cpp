#include "minigames/slice/swipe.h"

#include "art/slice.h"
#include "core/game.h"

namespace radidode {

ColMask::ColMask(double swipelen, double swipedir) {
  sprite = spr_slice_blade;  // One pixel long.
  scale.x = swipelen;
  angle = swipedir + 180;
  visible = false;
}

void ColMask::create() {
  constexpr int kSharpFrames = 6;
  set_timer(Timer::expire, kSharpFrames);
}

void Swipes::follow(Game& game) {
  // A new finger may renumber the ones after it, so their trails start over too.
  bool restarting = false;
  for (int device = 0; device < kTouchPoints; ++device) {
    const TouchPoint& touch = game.input.touch(device);
    const Vec2 at = game.window_to_view(touch.position);
    restarting = restarting || touch.finger().pressed;
    if (restarting) {
      trails_.at(device) = {at.x, at.y};
    } else if (touch.finger().held) {
      extend(trails_.at(device), at, game.world);
    }
  }
}

void Swipes::extend(Trail& trail, Vec2 to, World& world) {
  constexpr double kLeastTravel = 6;
  const Vec2 travel = to - Vec2(trail.swipex, trail.swipey);
  if (length_of(travel) <= kLeastTravel) return;
  // The first move only anchors the trail.
  if (trail.swipemax > 0) world.spawn<ColMask>(to, length_of(travel), direction_of(travel));
  trail = {to.x, to.y, trail.swipemax + 1};
}

}  // namespace radidode
