/*
 * Gathers input between two calls of `take`, which hands over all events so far and leaves the
 * queue empty.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/input.h"
#include "platform/common/touch_slots.h"

namespace radidode::sdl {

// Gives `Key::other` for a code that has no key of its own.
Key key_of(SDL_Keycode code);

/// Turns SDL's events into the engine's.
class EventTranslator {
 public:
  // `window_size` matters only to fingers, whose places SDL gives as fractions.
  void add(const SDL_Event& event, Pixels window_size);
  std::vector<InputEvent> take() { return std::exchange(events_, {}); }

 private:
  void add_motion(const SDL_MouseMotionEvent& event);
  void add_button(const SDL_MouseButtonEvent& event);
  void add_finger(const SDL_TouchFingerEvent& event, Pixels window_size);

  TouchSlots fingers_;
  std::vector<InputEvent> events_;
};

}  // namespace radidode::sdl
