#pragma once

#include <string_view>

#include "minigames/frame/frame_overlay.h"

namespace radidode {

/// The start screen of every minigame, and its pause screen.
class Minigame_Controller : public FrameOverlay {
 public:
  Minigame_Controller() : FrameOverlay(Overlay::pause) {}

 private:
  enum class Page { main, help_requested };

  void timer_fired(TimerId timer) override;
  void draw_gui(DrawList& out) override;

  void start_game();
  void draw_tip(DrawList& out) const;

  Page menu = Page::main;
  std::string_view tutorial_use;  ///< The tip on show; none until the freeze.
};

}  // namespace radidode
