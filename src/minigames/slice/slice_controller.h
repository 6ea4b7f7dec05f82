#pragma once

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"
#include "minigames/slice/swipe.h"

namespace radidode {

class MiniGame3_SurfaceController;

/// Runs Slice: throws the waves, follows the swipes, and keeps the score and the lives.
class MiniGame_Controller_SliceGame : public GameEntity, public ArcadePiece {
 public:
  int lives = 3;
  int points = 0;

  bool is_over() const { return lives == 0; }
  void lose_life() { lives = std::max(lives - 1, 0); }

  void fruit_cut();
  void piece_cut();
  void tnt_cut();

 private:
  enum class Timer { wave, combo_end };

  void create() override;
  void timer_fired(TimerId timer) override;
  void step() override;
  void end_step() override;
  void draw(DrawList& out) override;

  void throw_wave();
  void score(int gain);
  /// Takes at most one step, and answers whether it did.
  bool pass_milestone();
  void reward_milestone();

  int combo = 0;      ///< Whole fruit cut in quick succession.
  int achsliced = 0;  ///< The last milestone passed.
  Swipes swipes_;
  Handle<MiniGame3_SurfaceController> stains_;
};

}  // namespace radidode
