#pragma once

#include "art/fly.h"
#include "core/game_entity.h"
#include "minigames/fly/layers.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {

/// How fast the catapult, and the hill it stands on, are left behind.
inline constexpr double kCatapultRetreat = 15;

/// The catapult is four pictures, so that the creature sits between them. All have their origin
/// at the arm's axle.
class CatapultPart : public GameEntity, public ArcadePiece {
 protected:
  enum class Mount { fixed, on_axle };

  CatapultPart(Sprite picture, FlyLayer layer, Mount mount);

 private:
  void step() override;
  void draw(DrawList& out) override;

  void swing_away();

  Mount mount_;
  bool done = false;  ///< It has launched the creature.
};

class cata_MiniGame2 final : public CatapultPart {
 public:
  cata_MiniGame2() : CatapultPart(s_cata_base, FlyLayer::catapult_back, Mount::fixed) {}
};

class cata2_MiniGame2 final : public CatapultPart {
 public:
  cata2_MiniGame2() : CatapultPart(s_cata_front, FlyLayer::catapult_front, Mount::fixed) {}
};

/// The basket's near side. It brings the arm.
class cata3_MiniGame2 final : public CatapultPart {
 public:
  cata3_MiniGame2() : CatapultPart(s_cata_midtop, FlyLayer::catapult_front, Mount::on_axle) {}

 private:
  void create() override;
};

class cata4_MiniGame2 final : public CatapultPart {
 public:
  cata4_MiniGame2() : CatapultPart(s_cata_mid, FlyLayer::catapult_back, Mount::on_axle) {}
};

}  // namespace radidode
