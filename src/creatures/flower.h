#pragma once

#include "core/game_entity.h"

namespace radidode {

class Deze;

/// One of the eight that ring a creature for as long as it waits for a partner.
class Flower : public GameEntity {
 public:
  Flower(Deze& owner, Vec2 offset);

  /// Answers one of the flowers: they all go together.
  static Flower& plant_ring(Deze& owner);

 private:
  void end_step() override;
  void draw(DrawList& out) override;

  Handle<Deze> owner_;
  Vec2 offset_;
};

}  // namespace radidode
