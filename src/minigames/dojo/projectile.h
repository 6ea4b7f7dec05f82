#pragma once

#include "core/game_entity.h"

namespace radidode {

/// The player's fighter starts on the left, the opponent on the right.
enum class Corner { player, opponent };

/// A flung blob of jelly.
class dojo_attack : public GameEntity {
 public:
  dojo_attack(Corner target, double power) : targetID(target), vPower(power) {}

  const Corner targetID;
  const double vPower;  ///< The attacker's power points.

 private:
  enum class Timer { spent };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
  void draw(DrawList& out) override;
};

}  // namespace radidode
