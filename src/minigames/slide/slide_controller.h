#pragma once

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"
#include "minigames/slide/swap.h"

namespace radidode {

/// Runs Slide. At every tick it refills the board and, if that has settled, judges it.
class Minigame4_Controller : public GameEntity, public ArcadePiece {
 public:
  static constexpr int kMostLives = 4;

  int life = kMostLives;
  int counter = 0;  ///< Ticks so far, up to a cap; each shortens the next.

 private:
  enum class Timer { tick };
  enum class SliderWay { climbing, sinking };

  void create() override;
  void timer_fired(TimerId timer) override;
  void key_events() override;
  void step() override { swap_.settle(); }
  void draw(DrawList& out) override;

  int interval() const;
  void refill();
  int mark_matches();
  void judge(int match_found);

  void draw_figures(DrawList& out) const;
  void draw_slider(DrawList& out) const;
  void draw_combo_hint(DrawList& out);

  SliderWay alarmdirection = SliderWay::climbing;
  int draw_combo = 0;  ///< Frames left of the hint.
  Swap swap_;
};

}  // namespace radidode
