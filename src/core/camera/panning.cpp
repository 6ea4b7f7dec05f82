/*
 * Turns keys, a leftover glide and two fingers into plain numbers, and leaves it to the caller to
 * move its own view or camera.
 */
#include "core/camera/panning.h"

#include "core/game.h"

namespace radidode {

Vec2 key_pan(const Input& input, const Rect& box, const Rect& limits) {
  const double stride = input.held(Key::x) ? 20 : 10;
  const auto wanted = [&input](Key arrow, Key letter) {
    return input.held(arrow) || input.held(letter);
  };
  Vec2 move{};
  // Tested before the step, so a box at 3 with a limit of 0 may end at -7. Opposite keys cancel
  // out.
  if (wanted(Key::left, Key::a) && box.left > limits.left) move.x -= stride;
  if (wanted(Key::right, Key::d) && box.right < limits.right) move.x += stride;
  if (wanted(Key::up, Key::w) && box.top > limits.top) move.y -= stride;
  if (wanted(Key::down, Key::s) && box.bottom < limits.bottom) move.y += stride;
  return move;
}

double take_glide(double& speed) {
  constexpr double kStandstill = 0.001;
  // Hands out the old speed and keeps the slowed one: 11 gives 11, then 10, then about 9.1, some
  // 121 in all. The cut to 0 ends the endless tail.
  return std::exchange(speed, std::abs(speed) < kStandstill ? 0 : speed / kGlideDrag);
}

std::optional<double> pinch_span(const Game& game) {
  const TouchPoint& first = game.input.touch(0);
  const TouchPoint& second = game.input.touch(1);
  // The world's button stands for the first finger, so a press that belongs to something else
  // gives no pinch.
  if (!world_button(game).held || !second.finger().held) return std::nullopt;
  return distance_between(game.window_to_view(first.position),
                          game.window_to_view(second.position));
}

}  // namespace radidode
