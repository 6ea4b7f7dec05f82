#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace radidode {

enum class MouseButton { left, right, middle };

// clang-format off
enum class Key {
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
  left, right, up, down, escape, backspace, enter, shift, alt,
  other,
};
// clang-format on

inline constexpr int kTouchPoints = 10;

/// Touch point 0 is also the mouse, and a finger is a left button. Positions are window pixels.
struct PointerMoved {
  int point = 0;
  Vec2 position{};
  bool by_touch = false;  ///< A finger, which points at nothing once it is lifted.
};
struct ButtonChanged {
  int point = 0;
  MouseButton button = MouseButton::left;
  bool down = false;
};
struct WheelTurned {
  int notches = 0;  ///< Up is positive.
};
/// Going down while it is down is the key's auto-repeat.
struct KeyChanged {
  Key key = Key::other;
  bool down = false;
};
struct TextTyped {
  std::string text;  ///< UTF-8.
};
/// What an input method has put together so far and not yet typed; empty once it is done.
struct TextComposing {
  std::string text;  ///< UTF-8.
};
/// Lets go of every key and button.
struct FocusLost {};

using InputEvent = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, TextTyped,
                                TextComposing, FocusLost>;

/// A key or a button as this frame sees it.
struct Switch {
  bool held = false;
  bool pressed = false;   ///< Went down in this frame.
  bool released = false;  ///< Came up in this frame.
  int frames_held = 0;    ///< Before this one.
};

struct TouchPoint {
  Vec2 position{};  ///< Window pixels.
  std::array<Switch, 3> buttons;

  const Switch& finger() const { return buttons[0]; }
};

/// The state of all devices, steady for one frame.
///
/// A real click can come and go between two frames. Its release, and whatever that device does
/// afterwards, waits until the press has been seen for `kShortestPress` frames.
class Input {
 public:
  static constexpr int kShortestPress = 3;

  /// Starts a frame with what has happened since the last one.
  void advance(const std::vector<InputEvent>& events);

  Vec2 pointer() const { return points_[0].position; }
  /// Whether the pointer rests on what lies under it: a mouse always, a finger only while it is
  /// down or is coming up.
  bool pointer_hovers() const { return !by_touch_ || left().held || left().released; }
  const TouchPoint& touch(int point) const { return points_.at(static_cast<std::size_t>(point)); }
  const Switch& left() const { return points_[0].buttons[0]; }
  const Switch& right() const { return points_[0].buttons[1]; }
  const Switch& middle() const { return points_[0].buttons[2]; }
  int wheel() const { return wheel_; }

  const Switch& key(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
  bool held(Key which) const { return key(which).held; }
  bool pressed(Key which) const { return key(which).pressed; }
  bool any_key_pressed() const;

  /// This frame's characters in UTF-8, with '\b' for each stroke of Backspace that no input
  /// method took.
  const std::string& typed() const { return typed_; }
  /// What an input method is putting together, to be typed later or never.
  const std::string& composing() const { return composing_; }

 private:
  void queue(const InputEvent& event);
  void queue_releases();
  void drain(std::deque<InputEvent>& waiting);

  /// Each answers false when the event has to wait for a later frame.
  bool apply(const PointerMoved& event);
  bool apply(const ButtonChanged& event);
  bool apply(const WheelTurned& event);
  bool apply(const KeyChanged& event);
  bool apply(const TextTyped& event);
  bool apply(const TextComposing& event);
  static bool apply(const FocusLost&) { return true; }

  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::other) + 1;

  std::array<TouchPoint, kTouchPoints> points_;
  std::array<Switch, kKeyCount> keys_;
  int wheel_ = 0;
  bool by_touch_ = false;  ///< Whether the pointer last moved with a finger.
  std::string typed_;
  std::string composing_;

  std::array<std::deque<InputEvent>, kTouchPoints> waiting_by_point_;
  std::deque<InputEvent> waiting_on_keyboard_;
};

}  // namespace radidode
