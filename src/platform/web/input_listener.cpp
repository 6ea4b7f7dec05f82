#include "platform/web/input_listener.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include <emscripten/key_codes.h>

extern "C" {
void text_field_listen(void (*handler)(void*, bool, char*), void* listener);
void text_field_place(bool wanted, double left, double top, double width, double height);
}

namespace radidode::web {
namespace {

/// By the browser's number for each.
constexpr MouseButton kButtons[] = {MouseButton::left, MouseButton::middle, MouseButton::right};

constexpr std::pair<int, Key> kNamedKeys[] = {
    {DOM_VK_LEFT, Key::left},   {DOM_VK_RIGHT, Key::right},   {DOM_VK_UP, Key::up},
    {DOM_VK_DOWN, Key::down},   {DOM_VK_ESCAPE, Key::escape}, {DOM_VK_RETURN, Key::enter},
    {DOM_VK_SHIFT, Key::shift}, {DOM_VK_ALT, Key::alt},       {DOM_VK_BACK_SPACE, Key::backspace},
};

Key key_after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// The code follows the keyboard's layout but not Shift, so a key comes up as it went down.
Key key_of(int code) {
  if (code >= DOM_VK_A && code <= DOM_VK_Z) return key_after(Key::a, code - DOM_VK_A);
  if (code >= DOM_VK_0 && code <= DOM_VK_9) return key_after(Key::digit0, code - DOM_VK_0);
  for (const auto& [named_code, key] : kNamedKeys) {
    if (code == named_code) return key;
  }
  return Key::other;
}

/// A key is called by the character it types, or else by a word in ASCII such as "Tab".
bool is_character(std::string_view key_name) {
  constexpr unsigned char kLastAscii = 127;
  return key_name.size() == 1 ||
         (!key_name.empty() && static_cast<unsigned char>(key_name[0]) > kLastAscii);
}

/// What a key does while an input method composes is the method's.
constexpr unsigned long kComposing = 229;

/// Control with Alt is how some systems report AltGr, which types.
bool is_browser_shortcut(const EmscriptenKeyboardEvent& event) {
  return event.metaKey || (event.ctrlKey && !event.altKey);
}

}  // namespace

template <class Event>
EM_BOOL InputListener::hear(int type, const Event* event, void* listener) {
  auto& self = *static_cast<InputListener*>(listener);
  return self.listening_ && self.add(type, *event);
}

InputListener::InputListener() {
  const char* const window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_mousedown_callback(kCanvas, this, false, hear);
  // The window goes on hearing of a drag that has left the page.
  emscripten_set_mousemove_callback(window, this, false, hear);
  emscripten_set_mouseup_callback(window, this, false, hear);
  emscripten_set_wheel_callback(kCanvas, this, false, hear);
  emscripten_set_touchstart_callback(kCanvas, this, false, hear);
  emscripten_set_touchmove_callback(kCanvas, this, false, hear);
  emscripten_set_touchend_callback(kCanvas, this, false, hear);
  emscripten_set_touchcancel_callback(kCanvas, this, false, hear);
  emscripten_set_keydown_callback(window, this, false, hear);
  emscripten_set_keyup_callback(window, this, false, hear);
  emscripten_set_blur_callback(window, this, false, hear);
  text_field_listen(hear_text, this);
}

void InputListener::stop() {
  listening_ = false;
  follow_typing({});
}

void InputListener::follow_typing(const std::optional<Rect>& typing_at) {
  if (typing_at == typing_at_ || (!listening_ && typing_at)) return;
  typing_at_ = typing_at;
  const Rect area = typing_at.value_or(Rect{});
  text_field_place(typing_at.has_value(), area.left, area.top, area.width(), area.height());
}

void InputListener::hear_text(void* listener, bool composing, char* text) {
  auto& self = *static_cast<InputListener*>(listener);
  if (self.listening_) {
    if (composing) {
      self.events_.emplace_back(TextComposing{.text = text});
    } else {
      self.events_.emplace_back(TextTyped{.text = text});
    }
  }
  std::free(text);
}

void InputListener::let_go() {
  events_.emplace_back(FocusLost{});
  fingers_ = {};
}

bool InputListener::add(int type, const EmscriptenMouseEvent& event) {
  events_.emplace_back(PointerMoved{.position = {event.clientX, event.clientY}});
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE || event.button >= std::size(kButtons)) return false;
  const MouseButton button = kButtons[event.button];
  events_.emplace_back(ButtonChanged{.button = button, .down = type == EMSCRIPTEN_EVENT_MOUSEDOWN});
  return button != MouseButton::left;  // A left click must still give the page the keyboard.
}

bool InputListener::add(int /*type*/, const EmscriptenWheelEvent& event) {
  // Browsers disagree on a notch's length, but it is never less than this, and comes as one event.
  constexpr double kPixelsPerNotch = 50;
  const double turn = -event.deltaY / (event.deltaMode == DOM_DELTA_PIXEL ? kPixelsPerNotch : 1);
  if (turn * wheel_turn_ < 0) wheel_turn_ = 0;
  wheel_turn_ += std::clamp(turn, -1.0, 1.0);
  if (const int notches = static_cast<int>(wheel_turn_); notches != 0) {
    events_.emplace_back(WheelTurned{.notches = notches});
    wheel_turn_ -= notches;
  }
  return true;
}

bool InputListener::add(int type, const EmscriptenTouchEvent& event) {
  for (const EmscriptenTouchPoint& finger : std::span(event.touches).first(event.numTouches)) {
    if (finger.isChanged) add_finger(type, finger);
  }
  return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;  // Or the browser repeats a tap as a click.
}

void InputListener::add_finger(int type, const EmscriptenTouchPoint& finger) {
  const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
  const bool up = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
  if (down) fingers_.put_down(finger.identifier);
  const std::optional<int> point = fingers_.find(finger.identifier);
  if (!point) return;

  events_.emplace_back(PointerMoved{
      .point = *point, .position = {finger.clientX, finger.clientY}, .by_touch = true});
  if (down || up) events_.emplace_back(ButtonChanged{.point = *point, .down = down});
  if (up) fingers_.lift(finger.identifier);
}

bool InputListener::add(int type, const EmscriptenKeyboardEvent& event) {
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  if (down && is_browser_shortcut(event)) return false;
  const Key key = key_of(static_cast<int>(event.keyCode));
  const bool types = down && event.keyCode != kComposing && is_character(event.key);
  events_.emplace_back(KeyChanged{.key = key, .down = down});
  if (types) events_.emplace_back(TextTyped{.text = event.key});
  return types || key != Key::other;
}

bool InputListener::add(int /*type*/, const EmscriptenFocusEvent& /*event*/) {
  let_go();
  return false;
}

}  // namespace radidode::web
