#pragma once

#include <string_view>

#include "engine/text_layout.h"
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
  static constexpr Vec2 kTipMargin{4, 64};

  TextStyle tip_style(double swell) const;
  /// Where the tip's bottom right corner is.
  Vec2 tip_corner(const DrawList& out) const;
  std::string_view shown_tip() const;
  /// The lowest that anything above the tip may reach.
  double tip_top(const DrawList& out) const;
  void draw_tip(DrawList& out) const;

  Page menu = Page::main;
  std::string_view tutorial_use;  ///< The tip on show; none until the freeze.
};

}  // namespace radidode
