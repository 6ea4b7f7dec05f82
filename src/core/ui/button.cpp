/*
 * Draws the window's buttons and decides which control a press belongs to. A control claims its
 * area with the `PressRouter` while it is drawn, then asks the router whether the current press
 * went down there. `check_for_button_gui` builds on `pointer_on`, while areas without a button of
 * their own use the smaller functions directly.
 */
#include "core/ui/button.h"

#include "core/game.h"
#include "core/ui/style.h"

namespace radidode {

ButtonState check_for_button_gui(const GameEntity& caller, DrawList& out, const Button& button) {
  const Vec2 plate = out.atlas()[button.sprite].size * button.scale;
  const Vec2 hit_size = button.hit_size ? *button.hit_size * button.scale : plate;
  const Rect area = Rect::around(button.at, hit_size);
  out.pressable(area);
  // Two buttons of one caller with the same words and picture get the same default key, so they
  // need keys of their own to be told apart.
  const ControlKey key = button.key != 0
                             ? button.key
                             : control_key(button.text, static_cast<std::uint32_t>(button.sprite));
  // A lifted finger leaves nothing lit, such as a button that comes where it was.
  const bool over = pointer_on(caller, area, {}, key) && caller.input().pointer_hovers();
  const bool clicked = over && caller.input().left().released;

  out.sprite(button.sprite, button.at, {.scale = Vec2(button.scale), .paint = {kWhite, 0.9}});
  Color accent = kWhite;
  if (over) {
    accent = clicked ? kBlack : kCyan;
    out.sprite(button.sprite, button.at,
               {.frame = clicked ? 2.0 : 1.0,
                .scale = Vec2(button.scale * kHoverSwell),
                .paint = {accent, clicked ? 0.8 : 0.7}});
  }
  constexpr double kLabelShare = 0.82;
  const TextStyle label{.font = font_stats,
                        .scale = button.scale,
                        .paint = accent,
                        .max_width = plate.x * kLabelShare,
                        .shadow = TextShadow{Vec2(0, 2) * button.scale, {kInk, 0.7}}};
  out.text(button.text, button.at, label.centred());

  if (!over) return ButtonState::idle;
  return clicked ? ButtonState::clicked : ButtonState::hovered;
}

bool pointer_on(const GameEntity& caller, const Rect& area, Overlays seen_through, ControlKey key) {
  PressRouter& presses = caller.game().presses;
  // Claimed before the early return, so the area is held even while the pointer is elsewhere.
  presses.claim(caller, area, ClaimKind::control, seen_through, key);
  const Vec2 pointer = caller.state().gui_mouse();
  if (!area.surrounds(pointer) || presses.covers(pointer, caller.overlay(), seen_through)) {
    return false;
  }
  const Switch& left = caller.input().left();
  // With the button up, hovering is enough. A press begun on one control and let go over another
  // fails here, so the second is not clicked.
  return !(left.held || left.released) || presses.is_on(caller, area, key);
}

void claim_area(const GameEntity& caller, const Rect& area) {
  caller.game().presses.claim(caller, area);
}

void claim_backdrop(const GameEntity& caller, const Rect& area) {
  caller.game().presses.claim(caller, area, ClaimKind::backdrop);
}

const Switch& press_of(const GameEntity& caller) {
  // Static, because a reference to it is returned.
  static constexpr Switch kIdle{};
  return caller.game().presses.is_on(caller) ? caller.input().left() : kIdle;
}

bool is_pressing(const GameEntity& caller) {
  const Switch& left = caller.input().left();
  return (left.held || left.released) && caller.game().presses.is_on(caller);
}

Vec2 grid_place(const GameState& state, Column column, int row) {
  const Vec2 cell = kButtonSize * state.fit_scale();
  // At scale 1 the centre lies 224 / 1.5, about 149 pixels, from the edge, and a swollen button
  // reaches 123 of them. In a window 540 high, row 2 is at 90 + 256 = 346.
  const double inset = cell.x / 1.5;
  return {column == Column::left ? inset : state.gui_width - inset,
          state.gui_height / 6 + row * cell.y};
}

}  // namespace radidode
