/*
 * Queues an engine event or two for each SDL event of interest, in order of arrival. Mouse and
 * touch end up as the same kinds of event: a finger carries the point number that `fingers_` holds
 * for it, and the mouse leaves the point at its default. SDL can also turn touches into mouse
 * events and clicks into touches, so both paths drop such echoes, or one press would count twice.
 */
#include "platform/sdl/event_translator.h"

namespace radidode::sdl {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::left},         {SDLK_RIGHT, Key::right},   {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},         {SDLK_ESCAPE, Key::escape}, {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},    {SDLK_LSHIFT, Key::shift},  {SDLK_RSHIFT, Key::shift},
    {SDLK_LALT, Key::alt},          {SDLK_RALT, Key::alt},      {SDLK_BACKSPACE, Key::backspace},
    {SDLK_AC_BACK, Key::backspace},
};

// Relies on `Key` listing the letters, and likewise the digits, in one unbroken run, as SDL's
// codes do: SDLK_c is two past SDLK_a and so becomes the key two past `Key::a`.
Key key_after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// Other buttons give nothing, and `add_button` then drops the whole event, its position included.
std::optional<MouseButton> button_of(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::middle;
  return std::nullopt;
}

/// SDL may repeat a click as a touch, and reports fingers on a trackpad besides the pointer.
bool is_echo(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return true;
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) != event.touchId) continue;
    return SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT;
  }
  // A device that SDL does not list is taken for a touch screen.
  return false;
}

}  // namespace

Key key_of(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return key_after(Key::a, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return key_after(Key::digit0, code - SDLK_0);
  for (const auto& [named_code, key] : kNamedKeys) {
    if (code == named_code) return key;
  }
  return Key::other;
}

void EventTranslator::add(const SDL_Event& event, Pixels window_size) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      add_motion(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      add_button(event.button);
      break;
    case SDL_MOUSEWHEEL:
      events_.emplace_back(WheelTurned{.notches = event.wheel.y});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      add_finger(event.tfinger, window_size);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the key-down event while a key is held, so several downs can come before one
      // up.
      events_.emplace_back(
          KeyChanged{.key = key_of(event.key.keysym.sym), .down = event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT:
      events_.emplace_back(TextTyped{.text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      events_.emplace_back(TextComposing{.text = event.edit.text});
      break;
    case SDL_TEXTEDITING_EXT:  // What is composed is too long for the other event.
      events_.emplace_back(TextComposing{.text = event.editExt.text});
      // SDL leaves this text to the receiver to free, which must wait until the engine's event has
      // been made from it.
      SDL_free(event.editExt.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        events_.emplace_back(FocusLost{});
        // Fingers still down are forgotten, so what they do next finds no point in `add_finger`
        // and is dropped until they touch anew.
        fingers_ = {};
      }
      break;
    default:
      break;
  }
}

void EventTranslator::add_motion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  events_.emplace_back(PointerMoved{.position = {event.x, event.y}});
}

void EventTranslator::add_button(const SDL_MouseButtonEvent& event) {
  const std::optional<MouseButton> button = button_of(event.button);
  if (!button || event.which == SDL_TOUCH_MOUSEID) return;
  // The move goes first, so that the button changes where the click was, even if no motion led
  // there.
  events_.emplace_back(PointerMoved{.position = {event.x, event.y}});
  events_.emplace_back(ButtonChanged{.button = *button, .down = event.type == SDL_MOUSEBUTTONDOWN});
}

void EventTranslator::add_finger(const SDL_TouchFingerEvent& event, Pixels window_size) {
  if (is_echo(event)) return;
  const bool down = event.type == SDL_FINGERDOWN;
  const bool up = event.type == SDL_FINGERUP;
  if (down) fingers_.put_down(event.fingerId);
  const std::optional<int> point = fingers_.find(event.fingerId);
  if (!point) return;

  // SDL gives a finger's place as fractions of the window: 0.25 across a width of 800 is 200.
  events_.emplace_back(PointerMoved{
      .point = *point, .position = Vec2{event.x, event.y} * Vec2{window_size}, .by_touch = true});
  if (down || up) events_.emplace_back(ButtonChanged{.point = *point, .down = down});
  // Only now, since the lookup above must still find a finger that is on its way up.
  if (up) fingers_.lift(event.fingerId);
}

}  // namespace radidode::sdl
