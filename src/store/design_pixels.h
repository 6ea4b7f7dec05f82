#pragma once

#include "core/ui/button.h"
#include "core/ui/style.h"
#include "engine/draw_list.h"

// The panels are laid out on the design screen, which is scaled to fit the window.

namespace radidode {

inline double panel_scale(const GameState& state) { return state.fit_scale(); }

/// Where the design screen begins when it is pushed against a wide window's right edge.
inline Vec2 right_aligned(const GameState& state) {
  return {state.gui_width / panel_scale(state) - kDesignSize.x, 0};
}

inline DrawList::Scope in_design_pixels(DrawList& out, const GameState& state, Vec2 origin = {}) {
  return out.in_view(state.gui_area().scaled(1 / panel_scale(state)).moved(-origin));
}

inline Vec2 design_pointer(const GameState& state) {
  return state.gui_mouse() / panel_scale(state);
}

inline bool pointer_on_zone(const GameEntity& caller, const Rect& zone,
                            Overlays seen_through = {}) {
  return pointer_on(caller, zone.scaled(panel_scale(caller.state())), seen_through);
}

/// The words on the panels' buttons, tabs and rows.
inline TextStyle caption_style(double max_width, double alpha = 1) {
  return TextStyle{.font = font_timers,
                   .paint = {kWhite, alpha},
                   .max_width = max_width,
                   .shadow = TextShadow{{0, 1.5}, {kInk, 0.8}}}
      .centred();
}

}  // namespace radidode
