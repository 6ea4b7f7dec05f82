#pragma once

#include "core/ui/button.h"
#include "core/ui/style.h"
#include "engine/draw_list.h"

// The panels are laid out on the design screen, which is scaled to the window's width.

namespace radidode {

inline DrawList::Scope in_design_pixels(DrawList& out, const GameState& state) {
  return out.in_view(state.gui_area().scaled(1 / state.gui_scale()));
}

inline Vec2 design_pointer(const GameState& state) { return state.gui_mouse() / state.gui_scale(); }

inline bool pointer_on_zone(const GameEntity& caller, const Rect& zone) {
  return pointer_on(caller, zone.scaled(caller.state().gui_scale()));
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
