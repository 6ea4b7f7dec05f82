#pragma once

#include "core/game_entity.h"

namespace radidode {

/// The face that the statue makes at that mood.
Sprite statue_face(double mood);

/// The statue, whose face shows how the creatures feel on average.
class StoneDude : public GameEntity {
 private:
  enum class Timer { read_mood };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { read_mood(); }
  void draw(DrawList& out) override;

  void read_mood();
  void advance_fade();

  int changed = 0;  ///< Frames left of the fade that a new face starts.
  double valpha = 1;
};

}  // namespace radidode
