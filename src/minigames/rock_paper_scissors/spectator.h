#pragma once

#include "creatures/vazud.h"
#include "minigames/rock_paper_scissors/booth_entity.h"

namespace radidode {

/// The player's selected creature, idling beside the game. Nothing of it is saved.
class MiniGame1_Vazud : public Vazud, public Pausable {
 private:
  void create() override;
  void step() override;
  void collisions() override;
  void draw(DrawList& out) override { draw_vazud(out); }
  bool is_wall_at(Vec2 point) const override;
  /// It only looks on, so its moods are only a show.
  bool frets_when_hungry() const override { return false; }

  void flutter();
};

/// An unseen kerb that turns the spectator back at the edge of its rug.
class RugEdge : public GameEntity, public Solid {
 public:
  explicit RugEdge(const Rect& area) { hit_box = area; }
};

}  // namespace radidode
