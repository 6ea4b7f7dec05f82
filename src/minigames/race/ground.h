#pragma once

// What lies flat in the race scene, from the lowest layer up.

#include "core/game_entity.h"
#include "minigames/race/course.h"

namespace radidode {

/// The mown field of the 2D view. In 3D it is the island's floor.
class RaceField : public GameEntity {
  void create() override;
  void draw(DrawList& out) override;
};

/// A picture on the ground, in either view. It is drawn only while some of it may show.
class RaceGround : public GameEntity {
 protected:
  enum class Layer { track, paint, tile, edge, gate };

  void lay(Sprite picture, Layer layer);
  void draw(DrawList& out) override;
};

/// One cell of track.
class raceTile_4 : public RaceGround {
 public:
  explicit raceTile_4(const TrackCell& cell) : cell_(cell) {}

 private:
  void create() override;

  TrackCell cell_;
};

/// An arrow painted on the track, in a colour of its own.
class MiniGame3_Track : public RaceGround {
  void create() override;
};

/// A flower bed, a stripe, or the grass that overhangs the track's edge.
class MiniGame3_Bg1 : public RaceGround {
 public:
  explicit MiniGame3_Bg1(Sprite picture) { sprite = picture; }

 private:
  void create() override;
};

/// The gate that gives a racer a terrain's gait and speed.
class RaceZone : public RaceGround {
 public:
  explicit RaceZone(RaceTerrain kind) : terrain(kind) {}

  const RaceTerrain terrain;

 private:
  void create() override;
};

/// Open water: it sends out waves.
class MG3_BG1_W : public GameEntity {
  void create() override;
  void step() override;
};

/// Drifts until it meets a bank or a gate, or dies down.
class MiniGame3_Waves : public RaceGround {
  enum class Timer { end_of_life };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
  void collisions() override;
  void end_step() override { set_depth(); }
};

}  // namespace radidode
