#include "core/hand/view_control.h"

#include <algorithm>

#include "core/camera/camera_rig.h"
#include "core/camera/panning.h"
#include "core/game.h"
#include "core/hand/display.h"
#include "core/hand/hand.h"

namespace radidode {
namespace {

constexpr Vec2 kZoomStep{16, 9};

// The steps and their limits go by the view's part of the design screen's shape; the window's
// shape is put back around it at the end of the frame.
void zoom_in(Rect& view) {
  const Rect part = design_part(view);
  if (part.height() > kDesignSize.y / 2 + 1)
    view = Rect::around(part.centre(), part.size() - kZoomStep);
}

void zoom_out(Rect& view) {
  const Rect part = design_part(view);
  if (part.height() < kDesignSize.y * 2 - 1)
    view = Rect::around(part.centre(), part.size() + kZoomStep);
}

/// Window pixels in the 2D view's own units, at any window size and zoom.
Vec2 in_view_units(const Game& game, Vec2 pixels) {
  return pixels * game.world.view.size() / game.state.gui_size();
}

/// As much of a move of the view as a drag may make: outward only while the view stays within
/// the drag's limits, one axis at a time.
Vec2 within_drag_limits(const Game& game, Vec2 travel) {
  const Rect limits{-500, -400, game.state.garden_width / 2 + 1500, 1200};
  const Rect next = game.world.view.moved(travel);
  return {(travel.x < 0 && next.left > limits.left) || (travel.x > 0 && next.right < limits.right)
              ? travel.x
              : 0,
          (travel.y < 0 && next.top > limits.top) || (travel.y > 0 && next.bottom < limits.bottom)
              ? travel.y
              : 0};
}

}  // namespace

void ViewControl::step(Game& game) {
  const bool was_dragging = std::exchange(dragging_, false);
  const GameState& state = game.state;
  if (state.D3D_Enable) {
    mouse_xspeed = mouse_yspeed = 0;
    return;
  }
  if (game.in_garden()) {
    zoom(game);
    if (!state.side_panel_out() && !hand_of(game).holds_something()) drag(game, was_dragging);
  }
  drag_start_ = game.input.pointer();

  Rect& view = game.world.view;
  view = view.moved({take_glide(mouse_xspeed), take_glide(mouse_yspeed)});
  if (game.traits().pans_by_keys) {
    constexpr double kMargin = 250;
    const Rect garden{0, 0, state.garden_width, 2 * state.garden_height};
    view = view.moved(key_pan(world_keys(game), view, garden.grown(kMargin)));
  }
}

void ViewControl::carry_scroll(Game& game) {
  constexpr double kPixelsPerUnit = 80;
  const GameState& state = game.state;
  if (state.side_panel_out()) return;
  // The pointer's reach from the middle counts as on the design screen, so the drift keeps its
  // pace against the screen at any window size and zoom, and goes no further than a drag.
  const Vec2 reach = state.gui_mouse() - state.gui_area().centre();
  if (CameraTarget* target = game.camera_target()) {
    target->drift(reach / state.fit_scale() / kPixelsPerUnit);
  } else {
    game.world.view = game.world.view.moved(
        within_drag_limits(game, in_view_units(game, reach) / kPixelsPerUnit));
  }
}

void ViewControl::zoom(Game& game) {
  constexpr double kLeastPinch = 6;
  Rect& view = game.world.view;
  if (world_wheel(game) > 0) zoom_in(view);
  if (world_wheel(game) < 0) zoom_out(view);

  const std::optional<double> span = pinch_span(game);
  if (!span) return;
  const double spread = std::floor(*span) - std::exchange(pinch_span_, std::floor(*span));
  if (spread > kLeastPinch) zoom_in(view);
  if (spread < -kLeastPinch) zoom_out(view);
}

void ViewControl::drag(Game& game, bool was_dragging) {
  const auto is_held = [](const Switch& button) { return button.held && !button.pressed; };
  const bool left_pans = game.presses.left_pans();
  // A drag follows the pointer into the frame that lets go too.
  dragging_ = is_held(world_middle(game)) || (left_pans && is_held(world_button(game)));
  if (!dragging_ && !was_dragging) return;
  if (!was_dragging) recent_pulls_ = {};

  // The view moves by the pointer's travel in its own units, so the ground stays under the
  // finger at any window size and zoom.
  const Vec2 pull =
      within_drag_limits(game, in_view_units(game, drag_start_ - game.input.pointer()));
  game.world.view = game.world.view.moved(pull);

  if (dragging_) {
    mouse_xspeed = mouse_yspeed = 0;
    std::shift_left(recent_pulls_.begin(), recent_pulls_.end(), 1);
    recent_pulls_.back() = pull;
    return;
  }
  // Let go, the view glides on as fast as it moved over the last few frames: events that come
  // unevenly do not upset that, and a finger held still has brought it to rest. This frame takes
  // the glide's first share, already slowed once.
  Vec2 pace{};
  for (const Vec2 each : std::exchange(recent_pulls_, {})) pace += each;
  pace /= static_cast<double>(recent_pulls_.size()) * kGlideDrag;
  mouse_xspeed = pace.x;
  mouse_yspeed = pace.y;
}

}  // namespace radidode
