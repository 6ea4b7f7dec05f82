#pragma once

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {

/// Runs Fly: the clock, the rising difficulty and all that comes in from the right.
class MiniGame2_P_Controller final : public GameEntity, public ArcadePiece {
 public:
  static constexpr double max_time = 2000;  ///< Frames of flight per unit of wing size.

  double time = 0;   ///< The difficulty: extra pixels per frame for all that flies by.
  bool abb = false;  ///< The clock has run low at least once.

  /// What a fruit's points are multiplied by.
  double multiplier() const { return std::round(1 + time / 10); }

 private:
  enum class Timer { time_limit };

  void create() override;
  void timer_fired(TimerId timer) override;
  void begin_step() override;
  void draw(DrawList& out) override;

  void send_traffic();
  Vec2 beyond_right_edge(double distance) const;
};

}  // namespace radidode
