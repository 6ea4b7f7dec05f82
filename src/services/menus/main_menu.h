#pragma once

#include "core/overlay.h"
#include "core/ui/pulse.h"
#include "engine/text_layout.h"

namespace radidode {

/// The title screen and the garden's pause menu in one. The garden lives on behind it.
class MainMenu : public OverlayEntity {
 public:
  MainMenu() : OverlayEntity(Overlay::main_menu) {}

  int menutr = 0;  ///< The slot of the quip on show.

 private:
  enum class Screen { main, settings, whats_new };
  enum class Timer { pick_quip };

  void create() override;
  void destroyed() override;
  void timer_fired(TimerId timer) override;
  void step() override;
  void draw_gui(DrawList& out) override;

  void show_device_hint() const;
  void watch_a_creature() const;

  void draw_news(DrawList& out);
  /// All that the bobbing logo covers, in window pixels.
  Rect logo_reach(const DrawList& out) const;
  void draw_logo(DrawList& out) const;
  TextStyle address_style() const;
  Rect address_box(const DrawList& out) const;
  Rect version_box(const DrawList& out) const;
  TextStyle version_style() const;
  void draw_version(DrawList& out) const;
  void draw_web_address(DrawList& out) const;
  TextStyle quip_style(double pulse) const;
  /// The quip's lower right corner.
  Vec2 quip_corner() const;
  Rect quip_box(const DrawList& out) const;
  void draw_quip(DrawList& out) const;
  void offer_main_buttons(DrawList& out);
  void offer_back_button(DrawList& out);

  /// The logo and the texts gain a little on the buttons in a small window.
  double text_scale() const { return state().fit_scale() + 0.25; }

  Screen menu = Screen::main;
  Pulse quip_pulse_ = kSwellPulse;
  Pulse logo_bob_{.low = 0.8, .high = 1.3, .rise = 1.0 / 160, .fall = 1.0 / 150};
  Pulse version_pulse_ = kSwayPulse;
  double logo_shift_ = 0;  ///< To the right; the news may ask the logo to step aside.
};

}  // namespace radidode
