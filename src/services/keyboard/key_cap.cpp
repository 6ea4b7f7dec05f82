#include "services/keyboard/key_cap.h"

#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/style.h"
#include "engine/input.h"

namespace radidode {

bool any_button_held(const Input& input) {
  return input.left().held || input.right().held || input.middle().held;
}

KeyTouch touch_of_key(const GameEntity& owner, const Rect& box) {
  // A finger that missed may slide on to the key it meant, so a press that began on any key
  // works the key it comes up on; one that began off the keyboard works none.
  claim_area(owner, box);
  const Input& input = owner.input();
  const PressRouter& presses = owner.game().presses;
  const Vec2 pointer = owner.state().gui_mouse();
  if (!box.surrounds(pointer) || presses.covers(pointer, owner.overlay())) return {};
  const bool left_busy = input.left().held || input.left().released;
  if (left_busy && !presses.is_on(Overlay::keyboard)) return {};
  return {.pressed = any_button_held(input),
          .struck = input.left().released || input.right().released || input.middle().released};
}

void draw_key_cap(DrawList& out, Sprite cap, const Rect& box, bool down) {
  out.stretched({.sprite = cap, .frame = down ? 1.0 : 0.0}, box);
}

void draw_key_label(DrawList& out, std::string_view label, Vec2 centre, double scale) {
  constexpr Font fnt_font1{26};
  constexpr Vec2 kToMiddleOfFace{0, -3};
  const TextStyle style{
      .font = fnt_font1, .scale = scale, .shadow = TextShadow{Vec2(0, 1.5) * scale, {kInk, 0.7}}};
  out.text(label, centre + kToMiddleOfFace * scale, style.centred());
}

}  // namespace radidode
