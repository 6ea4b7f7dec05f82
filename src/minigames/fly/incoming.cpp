#include "minigames/fly/incoming.h"

#include <algorithm>

#include "core/game.h"
#include "minigames/fly/layers.h"

namespace radidode {

void MiniGame2_O::create() {
  constexpr double kUsualMissile = 0.6;
  sprite = kind.sprite;
  depth = depth_of(FlyLayer::objects);
  direction = 180;
  if (sprite == kMissile.sprite) {
    v_scale = random().one_in(2) ? kUsualMissile : random().between(0.1, 1);
  }
}

void MiniGame2_O::draw(DrawList& out) {
  constexpr double kGone = 30;  // Past the left edge of the scene, or of a wider window.
  if (x < std::min(world().view.left, 0.0) - kGone) return destroy();
  out.sprite(sprite, position(), {.scale = Vec2(v_scale)});
}

}  // namespace radidode
