#pragma once

#include "core/game_entity.h"
#include "minigames/race/course.h"
#include "minigames/race/race_clock.h"

namespace radidode {

class MiniGame3_P_Deze;

/// Runs one race from the countdown to the podium. The 2D view is centred on it.
class MiniGame3_Race_Controller : public GameEntity {
 public:
  static constexpr int kStartFrame = 380;

  int tt = 0;  ///< Frames since the scene started.
  bool race_over = false;
  RaceClock clock;

  const RaceCourse& course() const { return race_course(state().raceCourse, state().raceLevel); }
  RaceTime& record() const { return state().best_time(state().raceCourse, state().raceLevel); }
  bool has_started() const { return tt > kStartFrame; }

 private:
  static constexpr int kFadeFrames = 34;

  void create() override;
  void begin_step() override;
  void end_step() override;

  MiniGame3_P_Deze& player() const;
  void open_ceremony();
  void hold_ceremony();

  // race_hud.cpp
  void draw_gui(DrawList& out) override;
  void draw_countdown(DrawList& out) const;
  void draw_fade(DrawList& out) const;
  void draw_times(DrawList& out) const;
  void draw_minimap(DrawList& out) const;
  void draw_result(DrawList& out) const;

  int frames_over_ = 0;
  int ceremony_frames_ = 0;
  bool forced = false;  ///< It has left the player's racer for the first podium.
};

}  // namespace radidode
