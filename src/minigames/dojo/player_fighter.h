#pragma once

#include <utility>

#include "minigames/dojo/fighter.h"

namespace radidode {

/// The player's creature. It also draws the fight's display, whose buttons queue its next move.
class dojoVazud_A : public Fighter {
 public:
  dojoVazud_A() : Fighter(Corner::player) {}

  FightMove eventToUse = FightMove::none;

 private:
  void create() override;
  void step() override;
  void draw_gui(DrawList& out) override;
  FightMove choose_move() override { return std::exchange(eventToUse, FightMove::none); }

  void draw_action_bars(DrawList& out) const;
  void offer_moves(DrawList& out);
  void draw_health_bars(DrawList& out) const;
  void draw_names(DrawList& out) const;
};

}  // namespace radidode
