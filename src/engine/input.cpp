/*
 * Turns the raw events between two frames into device states that hold steady for one frame. A
 * frame begins by ageing each switch and clearing the wheel and the typed text; events then join
 * the queue of their touch point or of the keyboard, and each queue is applied in order until an
 * event refuses. What is left waits for a later frame, so a delayed release holds back only its
 * own device.
 */
#include "engine/input.h"

#include <algorithm>

namespace radidode {
namespace {

void start_frame(Switch& state) {
  state.frames_held = state.held ? state.frames_held + 1 : 0;
  state.pressed = false;
  state.released = false;
}

/// A switch changes at most once a frame, and stays down for `shortest_press` frames.
bool try_to_set(Switch& state, bool down, int shortest_press) {
  if (down == state.held) return true;
  // Since `frames_held` is 0 in the frame of the press, a button that goes down in frame 10 with a
  // shortest press of 3 comes up in frame 13 at the earliest. A press right after a release waits
  // a frame, or both flags would be set at once.
  if (down ? state.released : state.frames_held < shortest_press) return false;
  state.held = down;
  (down ? state.pressed : state.released) = true;
  return true;
}

std::optional<int> point_of(const InputEvent& event) {
  if (const auto* moved = std::get_if<PointerMoved>(&event)) return moved->point;
  if (const auto* button = std::get_if<ButtonChanged>(&event)) return button->point;
  // The wheel shares the mouse's queue, so a turn made after a click waits behind a release that
  // is held back.
  if (std::holds_alternative<WheelTurned>(event)) return 0;
  return std::nullopt;
}

}  // namespace

void Input::advance(const std::vector<InputEvent>& events) {
  for (TouchPoint& point : points_) {
    for (Switch& button : point.buttons) start_frame(button);
  }
  for (Switch& key : keys_) start_frame(key);
  wheel_ = 0;
  typed_.clear();

  for (const InputEvent& event : events) {
    if (std::holds_alternative<FocusLost>(event)) {
      // Queued rather than applied at once, so that they come after presses still waiting, which
      // are then seen too.
      queue_releases();
      composing_.clear();
    } else {
      queue(event);
    }
  }
  for (auto& waiting : waiting_by_point_) drain(waiting);
  drain(waiting_on_keyboard_);
}

bool Input::any_key_pressed() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Switch& key) { return key.pressed; });
}

void Input::queue(const InputEvent& event) {
  // Events for points outside 0 to 9 are dropped, which keeps the indexing in `apply` within
  // range.
  const std::optional<int> point = point_of(event);
  if (!point) {
    waiting_on_keyboard_.push_back(event);
  } else if (*point >= 0 && *point < kTouchPoints) {
    waiting_by_point_[static_cast<std::size_t>(*point)].push_back(event);
  }
}

void Input::queue_releases() {
  for (int point = 0; point < kTouchPoints; ++point) {
    for (const MouseButton button : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
      queue(ButtonChanged{.point = point, .button = button, .down = false});
    }
  }
  for (std::size_t key = 0; key < kKeyCount; ++key) {
    queue(KeyChanged{.key = static_cast<Key>(key), .down = false});
  }
}

void Input::drain(std::deque<InputEvent>& waiting) {
  const auto apply_any = [this](const auto& event) { return this->apply(event); };
  while (!waiting.empty() && std::visit(apply_any, waiting.front())) waiting.pop_front();
}

bool Input::apply(const PointerMoved& event) {
  TouchPoint& point = points_[static_cast<std::size_t>(event.point)];
  // A press or a release is seen where it happened.
  const auto changed = [](const Switch& button) { return button.pressed || button.released; };
  if (std::any_of(point.buttons.begin(), point.buttons.end(), changed)) return false;
  point.position = event.position;
  if (event.point == 0) by_touch_ = event.by_touch;
  return true;
}

bool Input::apply(const ButtonChanged& event) {
  TouchPoint& point = points_[static_cast<std::size_t>(event.point)];
  return try_to_set(point.buttons[static_cast<std::size_t>(event.button)], event.down,
                    kShortestPress);
}

bool Input::apply(const WheelTurned& event) {
  wheel_ += event.notches;
  return true;
}

bool Input::apply(const KeyChanged& event) {
  // A repeat while the key is down passes too, so holding Backspace adds one '\b' per repeat.
  if (!try_to_set(keys_[static_cast<std::size_t>(event.key)], event.down, 1)) return false;
  // While an input method composes, Backspace is its own.
  if (event.key == Key::backspace && event.down && composing_.empty()) typed_ += '\b';
  return true;
}

bool Input::apply(const TextTyped& event) {
  typed_ += event.text;
  composing_.clear();
  return true;
}

bool Input::apply(const TextComposing& event) {
  composing_ = event.text;
  return true;
}

}  // namespace radidode
