#pragma once

#include <optional>
#include <string_view>

#include "art/common.h"
#include "core/game_entity.h"
#include "core/overlay.h"
#include "core/press_router.h"

namespace radidode {

/// The common button at scale 1; the menus and the bulletin are laid out by it.
inline constexpr Vec2 kButtonSize{224, 128};
/// How much a button swells under the pointer; what lies near one must leave it the room.
inline constexpr double kHoverSwell = 1.1;

struct Button {
  Vec2 at{};  ///< Its centre, in window pixels.
  std::string_view text;
  double scale = 1;
  Sprite sprite = spr_button;    ///< Frames: plain, hovered, clicked.
  std::optional<Vec2> hit_size;  ///< Before scaling; the sprite's when empty.
  ControlKey key = 0;            ///< Tells it from its caller's other buttons; by default from
                                 ///< its words and picture, so that it is known as it moves.
};

enum class ButtonState { idle, clicked, hovered };

/// Draws a button and tests it; call it in every frame in which the button shows. A click is a
/// press that went down on it, as it was drawn then, and comes up on it.
ButtonState check_for_button_gui(const GameEntity& caller, DrawList& out, const Button& button);

inline bool button_clicked(const GameEntity& caller, DrawList& out, const Button& button) {
  return check_for_button_gui(caller, out, button) == ButtonState::clicked;
}

/// The test alone, for keys, icons and other zones of the window: whether the pointer is in the
/// area, with no button of a higher overlay over it, and while the left button is down, whether
/// its press went down in the area. Call it in every frame in which the area shows: it also
/// claims the area, so that a press there belongs to the caller and to nothing beneath.
/// The backdrops of the overlays `seen_through` do not hide it. A zone that moves, such as a
/// sliding panel's row, takes a `key` that follows it; one without is pressed only while it stays
/// where the press found it.
bool pointer_on(const GameEntity& caller, const Rect& area, Overlays seen_through = {},
                ControlKey key = 0);

/// Claims an area that takes no press itself, such as a list's drag strip, for the caller.
void claim_area(const GameEntity& caller, const Rect& area);
/// Claims a panel's back or an overlay's dimming: the controls of the caller's overlay that lie
/// on it take their presses, wherever they were drawn.
void claim_backdrop(const GameEntity& caller, const Rect& area);

/// Whether the left button is down, or has just come up, on a press that went down on one of
/// the caller's areas.
bool is_pressing(const GameEntity& caller);
/// The left button as the caller sees it: idle unless its press went down on one of the
/// caller's areas.
const Switch& press_of(const GameEntity& caller);

enum class Column { left, right };

/// The centre of a common button in the grid of the menus and overlays; rows count from 0.
Vec2 grid_place(const GameState& state, Column column, int row);

}  // namespace radidode
