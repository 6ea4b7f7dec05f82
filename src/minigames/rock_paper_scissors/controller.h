#pragma once

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"
#include "minigames/frame/start_listener.h"
#include "minigames/rock_paper_scissors/pause_panel.h"
#include "minigames/rock_paper_scissors/rules.h"

namespace radidode {

/// Runs Rock/Paper/Scissors: the countdown, the clock, the waves of cards and the P pause.
class MiniGame3_Controller : public GameEntity, public ArcadePiece, public StartListener {
 public:
  int trianglecount = 3;  ///< The pool: finished tokens are replaced while it is above 0.

  bool allows_throws() const;
  void apply(const Verdict& verdict);

  void start_pressed() override { pause = false; }

 private:
  void create() override;
  void pointer_events() override;
  void step() override;
  void end_step() override;
  void draw_front(DrawList& out) override;

  void deal_wave();
  void obey(PauseCommand command);
  void toggle_pause();
  void go_if_confirmed(std::string_view question, Scene scene);

  int frames_run_ = 0;
  bool pause = false;
};

}  // namespace radidode
