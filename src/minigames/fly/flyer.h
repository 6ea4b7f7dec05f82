#pragma once

#include "creatures/vazud.h"
#include "minigames/fly/steering.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {

class MiniGame2_P_Controller;

/// The player's creature in Fly. It cries in the catapult until it is first steered.
class MiniGame2_Vazud final : public Vazud, public ArcadePiece {
 public:
  enum class Timer { launch };

  explicit MiniGame2_Vazud(const MiniGame2_P_Controller& controller) : controller_(controller) {}

 private:
  void create() override;
  void begin_step() override;
  void timer_fired(TimerId timer) override;
  void step() override;
  void collisions() override;
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override;

  void take_pose();
  void sink();
  void steer_by_keys();
  void steer_by_stick();
  void push_back_into_view();
  bool has_stick() const;

  const MiniGame2_P_Controller& controller_;
  Vec2 seat_{};
  bool launched_ = false;
  TouchStick stick_;
};

/// Null while the creature sits in the catapult, and while the game is frozen.
MiniGame2_Vazud* airborne_flyer(const World& world);

}  // namespace radidode
