#pragma once

#include "core/game_entity.h"

namespace radidode {

/// How the sky and the sea look at some time of day.
struct Daylight {
  Sprite sky = kNoSprite;
  Color haze;  ///< The sea at the horizon.
  Color sea;
  Paint crests;
  Color clouds;
};

const Daylight& daylight_at(int hour);

/// How far to either side the sky must run to fill the widest window.
double sky_reach(const Vec3& eye);

/// What exists only while the 3D island does.
class SkyPiece : public GameEntity {};

/// The wall that carries the sky's picture. It is the first thing drawn.
class backofgarden : public SkyPiece {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

/// Travels the sky's path, whose y is a height, from where the hour puts it.
class SkyBody : public SkyPiece {
 public:
  struct Kind;

 protected:
  explicit SkyBody(const Kind& kind) : kind_(kind) {}

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  const Kind& kind_;
  double sunbeam_direction = 0;
};

class SUN : public SkyBody {
 public:
  SUN();
};

class MOON : public SkyBody {
 public:
  MOON();
};

class CLOUD : public SkyPiece {
 public:
  explicit CLOUD(double island_width) : island_width_(island_width) {}

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  double island_width_;
  double v_speed = 0;  ///< What it has over the slowest cloud.
};

}  // namespace radidode
