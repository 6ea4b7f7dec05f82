#pragma once

#include "core/game_entity.h"

namespace radidode {

// The ring is a round platform in the middle of the scene, as wide as the scene is deep.
inline constexpr Vec2 kRingCentre{kDesignSize.x / 2, kDesignSize.y / 2};
inline constexpr double kRingRadius = kDesignSize.y / 2;
inline constexpr double kRingHeight = 64;

/// The platform and its mat.
class minigameDojo_platform : public GameEntity {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

/// The rope around the platform in 3D: its coils show above the far edge and at the foot.
class minigameDojo_platformBack : public GameEntity {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

/// A piece of the courtyard. The flat picture of the ring is foreshortened and the solid one is
/// not, so whatever stands around it has a spot for each view.
class DojoProp : public GameEntity {
 public:
  struct Placing {
    Sprite picture = kNoSprite;
    Vec2 flat{};
    Vec2 solid{};
    double solid_scale = 1;  ///< The small ones grow, to show above the platform.
  };

  explicit DojoProp(const Placing& placing) : placing_(placing) {}

 private:
  void create() override;
  void draw(DrawList& out) override;

  Placing placing_;
};

}  // namespace radidode
