/*
 * Runs one character key: its step checks the pointer against the key's box, and a stroke hands
 * the current character to the keyboard. The key's place fixes both its box and its faces, while
 * the page and the capitals are read from the keyboard that it shares with the other keys.
 */
#include "services/keyboard/key.h"

#include "art/keyboard.h"
#include "services/keyboard/key_cap.h"
#include "services/keyboard/keyboard.h"

namespace radidode {

key::key(Keyboard& keyboard, std::size_t place) : keyboard_(keyboard), place_(place) {
  depth = keyboard.depth;
}

void key::step() {
  const KeyTouch touch = touch_of_key(*this, keyboard_->layout().box_of(place_));
  pressed = touch.pressed;
  // Starts from the keyboard's depth and not from its own, so the offset doesn't add up while the
  // key is held.
  depth = keyboard_->depth - (pressed ? 1 : 0);
  if (touch.struck) keyboard_->type_character(currentKey());
}

void key::draw_gui(DrawList& out) {
  const KeyLayout layout = keyboard_->layout();
  const Rect box = layout.box_of(place_);
  draw_key_cap(out, spr_key, box, pressed);
  draw_key_label(out, currentKey(), box.centre(), layout.scale());
  if (!pressed || !keyboard_->is_held_long()) return;

  // The finger hides the key, so a bubble repeats it.
  constexpr Vec2 kTipToMiddle{0, -44};
  const Vec2 tip{box.centre().x, box.top};
  out.sprite(spr_hint, tip, {.scale = Vec2(layout.scale())});
  draw_key_label(out, currentKey(), tip + kTipToMiddle * layout.scale(), layout.scale() * 1.5);
}

std::string key::currentKey() const {
  const KeyFace& face = kKeyFaces.at(place_);
  if (keyboard_->altLock) return std::string(keyboard_->capsLock ? face.alt2 : face.alt1);
  // One byte is enough on the letter page, which is ASCII; symbols may take several and are copied
  // whole above.
  const char letter = face.letter.front();
  const bool capital = keyboard_->capsLock && letter >= 'a' && letter <= 'z';
  return {capital ? static_cast<char>(letter - 'a' + 'A') : letter};
}

}  // namespace radidode
