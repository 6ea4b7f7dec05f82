#pragma once

#include "core/game_entity.h"

namespace radidode {

/// The board that hangs over the right segment while it is being built.
class ConstructionSign : public GameEntity {
 private:
  void create() override;
  void draw(DrawList& out) override;

  void draw_board(DrawList& out, Vec2 origin, double magnification) const;
};

}  // namespace radidode
