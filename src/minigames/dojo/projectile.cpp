/*
 * Flies a shot towards its target's side until its timer runs out, or until the fighter it reaches
 * destroys it.
 */
#include "minigames/dojo/projectile.h"

#include "art/dojo.h"
#include "core/camera/billboard.h"
#include "minigames/dojo/arena.h"

namespace radidode {

void dojo_attack::create() {
  constexpr int kLife = 30;
  constexpr double kSpeed = 5;
  constexpr double kWidth = 81.92;
  sprite = spr_dojo_attack;
  // Worked out from size(), so the sprite must be set first. A picture 256 wide would get 81.92 /
  // 256 = 0.32.
  scale = Vec2(kWidth / size().x);
  z = kRingHeight;
  speed = kSpeed;
  direction = targetID == Corner::opponent ? 0 : 180;
  set_depth();
  // At 5 a frame for 30 frames, a shot that hits nobody covers about 150.
  set_timer(Timer::spent, kLife);
}

void dojo_attack::draw(DrawList& out) {
  constexpr Vec2 kSolidSize{32, 32};
  constexpr double kFlatLift = 32;
  SpriteBoard board{.at = position_3d(),
                    .sprite = sprite,
                    .size = in_3d() ? kSolidSize : size(),
                    .paint = tint,
                    .mirrored = targetID == Corner::player};
  if (in_3d()) return sprite_draw(*this, out, board);
  board.at.z += kFlatLift;
  sprite_draw_2d(*this, out, board);
}

}  // namespace radidode
