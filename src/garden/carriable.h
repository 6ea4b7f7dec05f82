#pragma once

#include "core/hand/holding.h"
#include "core/press_router.h"

namespace radidode {

/// What follows the pointer by itself while the hand holds it: goods, eggs, seeds, toys and tiles.
class Carriable : public GameEntity, public Holdable {
 public:
  bool dropped = false;  ///< For one frame after the hand has let go.

 protected:
  explicit Carriable(HoldCategory kind) : Holdable(*this, kind) {}

  /// It lets go in its end-step, as `follow_hand` finds the button up.
  bool lands_itself() const final { return true; }

  /// A carried thing is drawn in front of nearly everything.
  static constexpr double kCarriedDepth = -9996;

  void take_hold();
  /// Takes hold on a press with the ground pointer in the box, if the hand is empty.
  /// On a press on the ground box, or in 3D on the upright picture of that size.
  /// The side of a seed bag's picture in 2D.
  static constexpr double kBagSize = 64;

  void take_hold_on_press(const Rect& box, Vec2 shown_size);
  /// Whether the pointer is on the thing's upright picture in 3D, shown at that size. The ground
  /// under such a pointer may lie far behind the thing.
  bool is_picture_pointed_at(Vec2 shown_size) const;

  /// For a held thing's end-step: hangs it below the pointer, or lets it go when the button is up.
  /// Answers whether it is still held and free to move: under an overlay it waits.
  bool follow_hand();
  bool is_over_store() const { return drop_target() == DropTarget::store; }
  bool is_over_backpack() const { return drop_target() == DropTarget::backpack; }

  /// Sends what was just dropped on after a moving hand.
  void throw_if_dropped();

 private:
  DropTarget drop_target() const;
};

/// An egg, as far as the garden knows one: fruit makes room for it.
class Unhatched : public Carriable {
 protected:
  Unhatched() : Carriable(HoldCategory::egg) {}
};

/// Counts toward a press-and-hold pick-up, which comes in the fifth frame.
class HoldMeter {
 public:
  /// Once a frame. Answers whether the thing has been pressed on for long enough.
  bool advance(bool pressed_on) {
    constexpr int kGain = 3;
    constexpr int kEnough = 9;
    count_ = std::max(count_ - 1, 0) + (pressed_on ? kGain : 0);
    return count_ > kEnough;
  }

  void reset() { count_ = 0; }

 private:
  int count_ = 0;
};

}  // namespace radidode
