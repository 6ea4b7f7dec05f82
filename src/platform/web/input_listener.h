#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <emscripten/html5.h>

#include "engine/input.h"
#include "platform/common/touch_slots.h"

namespace radidode::web {

inline constexpr const char* kCanvas = "#canvas";

/// Collects the page's events as the game's, and keeps the browser from acting on them as well.
class InputListener {
 public:
  InputListener();
  InputListener(const InputListener&) = delete;
  InputListener& operator=(const InputListener&) = delete;

  std::vector<InputEvent> take() { return std::exchange(events_, {}); }
  /// Releases every key, button and finger.
  void let_go();
  /// Leaves all events to the browser from here on.
  void stop();
  /// Takes the keys in a field of the page while the game takes text, for an input method.
  void follow_typing(const std::optional<Rect>& typing_at);

 private:
  template <class Event>
  static EM_BOOL hear(int type, const Event* event, void* listener);

  /// Each answers whether the event was the game's alone.
  bool add(int type, const EmscriptenMouseEvent& event);
  bool add(int type, const EmscriptenWheelEvent& event);
  bool add(int type, const EmscriptenTouchEvent& event);
  bool add(int type, const EmscriptenKeyboardEvent& event);
  bool add(int type, const EmscriptenFocusEvent& event);
  void add_finger(int type, const EmscriptenTouchPoint& finger);
  static void hear_text(void* listener, bool composing, char* text);

  std::vector<InputEvent> events_;
  TouchSlots fingers_;
  double wheel_turn_ = 0;  ///< The part of a notch that a trackpad has scrolled so far.
  bool listening_ = true;
  std::optional<Rect> typing_at_;
};

}  // namespace radidode::web
