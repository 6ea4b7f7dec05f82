#pragma once

// The short-lived lights on the water.

#include "core/game_entity.h"

namespace radidode {

/// A glint that floats down the river, brightens and fades. Only 3D shows it.
class waterSparkle : public GameEntity {
 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  bool is_on_river() const;

  double vtime = 0;     ///< Its brightness; full from 1 on.
  bool vtime2 = false;  ///< It is fading.
};

/// The ripple round a thing in deep water.
class movingPond : public GameEntity {
 private:
  enum class Timer { vanish };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
  void draw(DrawList& out) override;
};

}  // namespace radidode
