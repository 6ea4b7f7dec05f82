/*
 * Lets a garden thing be picked up, carried and thrown with the pointer. A press leads to
 * `take_hold`; after that `follow_hand`, run in every end-step, moves the thing until the button
 * is up, then sets `dropped` and empties the hand. `throw_if_dropped` reads that flag, so it has
 * to run after `follow_hand` and before the flag is cleared.
 */
#include "garden/carriable.h"

#include "core/camera/shown_area.h"
#include "core/game.h"
#include "core/hand/hand.h"

namespace radidode {

void Carriable::take_hold() { hand_of(game()).take(*this); }

void Carriable::take_hold_on_press(const Rect& box, Vec2 shown_size) {
  if (!world_button(game()).pressed || hand_of(game()).holds_something()) return;
  if (box.surrounds(state().ground_pointer()) || is_picture_pointed_at(shown_size)) take_hold();
}

bool Carriable::is_picture_pointed_at(Vec2 shown_size) const {
  if (!in_3d()) return false;
  // Measured from the middle of the foot: a 64 by 64 picture runs from -32 to 32 across and from
  // -64 up to 0.
  const Rect picture{-shown_size.x / 2, -shown_size.y, shown_size.x / 2, 0};
  return upright_on_view(game(), position_3d(), picture).surrounds(game().view_pointer());
}

bool Carriable::follow_hand() {
  constexpr Vec2 kBelowPointer{0, 15};
  // Under an overlay that came over its press, it waits in the hand.
  if (game().presses.holds_back(*this)) return false;
  if (world_button(game()).held) {
    move_to(state().ground_pointer() + kBelowPointer);
  } else {
    dropped = true;
    hand_of(game()).let_go();
  }
  return select();
}

void Carriable::throw_if_dropped() {
  constexpr double kSlowestThrow = 2;
  // A pointer speed of 2 or less lets the thing lie where it was dropped; a speed of 10 sends it
  // off at 5.
  if (!dropped || hand_of(game()).pointer_speed() <= kSlowestThrow) return;
  head_for(hand_of(game()).position(), hand_of(game()).pointer_speed() / 2);
  friction = 0.2;
}

DropTarget Carriable::drop_target() const {
  return game().presses.drop_target_at(state().gui_mouse());
}

}  // namespace radidode
