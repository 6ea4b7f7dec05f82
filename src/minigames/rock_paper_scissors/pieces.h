#pragma once

#include "minigames/frame/arcade_piece.h"
#include "minigames/rock_paper_scissors/booth_entity.h"
#include "minigames/rock_paper_scissors/rules.h"

namespace radidode {

class MiniGame3_Controller;

/// A card or a token: it shows a sign and lies flat on the floor.
class SignPiece : public BoothEntity, public ArcadePiece {
 public:
  HandSign sign() const { return sign_; }
  void show(HandSign sign);

 protected:
  SignPiece(MiniGame3_Controller& controller, Sprite SignLook::*picture)
      : controller_(controller), picture_(picture) {}

  void draw(DrawList& out) override;

  MiniGame3_Controller& controller_;

 private:
  Sprite SignLook::*picture_;
  HandSign sign_ = HandSign::paper;
};

/// A hand token, which the player throws down its lane.
class MiniGame2_Tri : public SignPiece {
 public:
  explicit MiniGame2_Tri(MiniGame3_Controller& controller)
      : SignPiece(controller, &SignLook::token) {}

  /// It has met a card, and finishes in the next frame.
  void rebound();

 private:
  enum class Timer { finish };

  void create() override;
  void timer_fired(TimerId timer) override;
  void step() override;
  void draw(DrawList& out) override;

  void launch();
  void spawn_replacement();

  Vec2 resting_place_{};
  bool hit = false;  ///< It has been thrown.
  int hold = 0;      ///< Fills while the pointer presses on it.
};

/// An opponent card. It rides the loop until a token meets it.
class MiniGame1_Blocks : public SignPiece {
 public:
  /// `place` is how far round the loop it starts, from 0 to 1.
  MiniGame1_Blocks(MiniGame3_Controller& controller, double place)
      : SignPiece(controller, &SignLook::card) {
    path_progress = place;
  }

 private:
  enum class Timer { removal };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
  void collisions() override;

  void meet(MiniGame2_Tri& token);
};

}  // namespace radidode
