#pragma once

#include <array>

#include "art/fly.h"
#include "art/goods.h"
#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {

/// A kind of thing to fly into, and what doing so brings.
struct Incoming {
  Sprite sprite = kNoSprite;
  double points = 0;
  double frames = 0;  ///< Added to the clock.
};

inline constexpr double kFruitFrames = 200;
inline constexpr Incoming kMissile{.sprite = s_MiniGame2_Bullet, .frames = -1000};

/// Each row is as likely as the next.
inline constexpr std::array<Incoming, 8> kIncoming{{
    kMissile,
    kMissile,
    kMissile,
    {.sprite = spr_Fruit_Orange, .points = 1, .frames = kFruitFrames},
    {.sprite = spr_Fruit_Blue, .points = 1, .frames = kFruitFrames},
    {.sprite = spr_Fruit_Pink, .points = 2, .frames = kFruitFrames},
    {.sprite = spr_Fruit_Purple, .points = 2, .frames = kFruitFrames},
    {.sprite = spr_Fruit_Green, .points = 2, .frames = kFruitFrames},
}};

/// A fruit or a missile on its way across the sky.
class MiniGame2_O final : public GameEntity, public ArcadePiece {
 public:
  explicit MiniGame2_O(const Incoming& what) : kind(what) {}

  const Incoming kind;

 private:
  void create() override;
  void draw(DrawList& out) override;

  double v_scale = 1;  ///< As drawn; it always collides at full size.
};

}  // namespace radidode
