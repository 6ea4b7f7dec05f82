#pragma once

#include "core/game_entity.h"
#include "minigames/dojo/fighter.h"

namespace radidode {

/// Runs the match: three rounds, all of which must be won.
class dojo_controller : public GameEntity {
 public:
  int vRound = 0;
  int vTimer = 0;  ///< Frames left of the round; only "Timed Mode" counts them.
  int vWin = 0;    ///< Frames since the match was won; 0 until then.
  int vLose = 0;   ///< Likewise since it was lost.

  bool is_decided() const { return vWin > 0 || vLose > 0; }

 private:
  void create() override;
  void step() override;
  void draw_gui(DrawList& out) override;

  bool is_timed() const { return state().dojoChallenge == DojoChallenge::timed; }
  void start_next_round();
  void win();
  void lose();
  void draw_clock(DrawList& out) const;

  int roundMessage = 0;  ///< Frames left of the round's banner.
  Handle<Fighter> player_;
  Handle<Fighter> opponent_;
};

}  // namespace radidode
