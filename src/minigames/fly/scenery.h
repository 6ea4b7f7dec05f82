#pragma once

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {

class MiniGame2_P_Controller;

/// Crosses the sky once, at a speed that the difficulty of its first frame decides.
class SkyDecoration : public GameEntity, public ArcadePiece {
 protected:
  void start_drifting(Sprite picture, double difficulty);

 private:
  void end_step() override;
};

/// One of the clouds that the scene opens with.
class MiniGame2_Cl final : public SkyDecoration {
 public:
  explicit MiniGame2_Cl(const MiniGame2_P_Controller& controller) : controller_(controller) {}

 private:
  void create() override;

  const MiniGame2_P_Controller& controller_;
};

/// A gust of wind. Gusts show only from the moment the clock first runs low.
class MiniGame2_L final : public SkyDecoration {
 public:
  explicit MiniGame2_L(const MiniGame2_P_Controller& controller) : controller_(controller) {}

 private:
  void create() override;

  const MiniGame2_P_Controller& controller_;
};

/// The sky and the country below. It is no `ArcadePiece`, so it stays in view under the overlays.
class FlyLandscape final : public GameEntity {
 public:
  explicit FlyLandscape(const MiniGame2_P_Controller& controller) : controller_(controller) {}

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  const MiniGame2_P_Controller& controller_;
  double distance_flown_ = 0;
};

}  // namespace radidode
