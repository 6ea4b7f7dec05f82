#pragma once

#include <array>

#include "core/game_entity.h"
#include "engine/input.h"

namespace radidode {

/// A stretch of a swipe. It is never seen, and for a few frames it cuts whatever touches it.
class ColMask : public GameEntity {
 public:
  /// It reaches back from its position along a swipe of that length and direction.
  ColMask(double swipelen, double swipedir);

 private:
  enum class Timer { expire };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
};

/// Turns the motion of every finger into cutting segments.
class Swipes {
 public:
  /// Once a frame.
  void follow(Game& game);

 private:
  /// Only a trail's tip is kept: each segment joins it to the finger.
  struct Trail {
    double swipex = 0;
    double swipey = 0;
    int swipemax = 0;  ///< Moves so far.
  };

  static void extend(Trail& trail, Vec2 to, World& world);

  std::array<Trail, kTouchPoints> trails_;
};

}  // namespace radidode
