/*
 * Gives goods their falling, picking up, storing, selling and drifting. In the step a subclass
 * calls `fall` and `answer_hold`; in the end-step `be_carried` comes first, then the subclass sets
 * `floating`, then `go_with_water` acts on it. Two separate counts tell a resting press from a
 * rub: `hold_meter_` for how long the thing is pressed, `hand_move` for how much the pointer moves
 * on it.
 */
#include "garden/goods/good.h"

#include "core/catalogue.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "garden/plots.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr int kRubPerMove = 10;
constexpr int kRubPerDrag = 3;
constexpr double kCurrentReach = 0.25;

}  // namespace

void Good::timer_fired(TimerId timer) {
  if (timer == Timer::drop_in) fall_.start_from_sky(*this);
}

void Good::collisions() {
  if (speed != 0 && !place_free(position())) bounce_off_solids();
}

void Good::fall() {
  fall_.start_if_airborne(z);
  fall_.advance(z);
}

void Good::answer_hold(bool may_be_taken) {
  hand_move = std::max(hand_move - 1, 0);

  // A charge that outlasted its press would snatch the thing up again after every drop.
  const bool pressed = world_button(game()).held;
  if (!pressed) hold_meter_.reset();
  const Rect reach = Rect::around(position(), size() * 2.0);
  // A steady press counts 3, 5, 7, 9, 11 and so passes the limit of 9 in its fifth frame. A frame
  // with the button down but off the thing costs 1.
  const bool pressed_long =
      hold_meter_.advance(pressed && (reach.surrounds(state().ground_pointer()) ||
                                      is_picture_pointed_at(size() * d3d_Scale)));

  // A single frame of rubbing leaves `hand_move` at 13, which bars the pick-up until three frames
  // have brought it to 10 and a fourth to 9.
  if (pressed_long && may_be_taken && hand_move < kRubPerMove &&
      game().presses.control_touch_scheme() != HandMode::pet &&
      check_for_hold(game(), category())) {
    take_hold();
  }
  count_rubbing(pressed_long);
}

void Good::count_rubbing(bool pressed_long) {
  if (select() || state().d3d_mouse_x == state().d3d_mouse_x_last) return;
  if (pressed_long) hand_move += kRubPerMove;
  // The count outlasts the press, and waits under the menu and the keyboard: a rule of the rub's
  // own, which the bulletin does not keep.
  if (hand_move <= kRubPerDrag || game().is_open(kModalOverlays)) return;
  // The 10 just added already exceeds 3, so a frame of rubbing brings 13 in all.
  if (pressed_long) hand_move += kRubPerDrag;
  // Lifting the button does not clear the count by itself; the next change of `d3d_mouse_x` does.
  if (!world_button(game()).held) hand_move = 0;
}

void Good::be_carried() {
  set_depth();
  // Cleared before `follow_hand`, which may set it again; this order is what makes the flag last
  // one frame.
  dropped = false;
  if (!select() || !follow_hand()) return;

  if (!in_3d()) depth = kCarriedDepth;
  if (is_over_backpack()) {
    in_inventory = true;
    hand_of(game()).fold_in_after(1);
  } else if (is_over_store()) {
    sell_item(state().coins, sprite);
    destroy();
  }
}

void Good::go_with_water() {
  // Applies to hanging fruit too; only the sinking and drifting below are kept from it.
  keep_inside_garden(*this);
  if (hangs()) return;
  sink(*this);
  if (floating) drift(*this, kCurrentReach);
}

Placement Good::placement() const {
  Placement placement = Placement::of(*this);
  placement.in_inventory = in_inventory;
  return placement;
}

}  // namespace radidode
