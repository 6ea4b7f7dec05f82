#pragma once

#include "core/game_entity.h"
#include "engine/particles.h"

namespace radidode {

/// One burst of sparks.
class Firework : public GameEntity {
 public:
  Firework(Color color, double reach);

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override { sparks_.draw(out); }

  ParticleSystem sparks_;
};

/// One of each colour, anywhere in the scene.
void set_off_fireworks(Game& game);

}  // namespace radidode
