#pragma once

#include <vector>

#include "core/game_entity.h"
#include "engine/input.h"

namespace radidode {

/// What a press of the left button belongs to, for as long as it lasts.
enum class PressOwner {
  nobody,   ///< Held back by an overlay, or begun in another scene.
  control,  ///< A screen-space button, zone or panel.
  sign,     ///< A signpost of an open sign menu.
  world,    ///< The scene itself: taps, holds, pick-ups and pans.
};

/// Gives every press one owner: the topmost thing under it when it went down.
///
/// Screen-space controls claim their areas as they are drawn. A press is settled from the claims
/// of the frame before, which is the picture the player pressed on; a control shields the frame
/// after it was last seen too, and so also the frame in which its overlay closes.
class PressRouter {
 public:
  /// At the start of each frame, before anything reads the pointer.
  void next_frame();
  /// A scene starts: a press that is still held there is nobody's.
  void forget();

  /// `control` shows an area that takes presses, in window pixels, in this frame.
  void claim(const GameEntity& control, const Rect& area);
  /// Whether a control of an overlay above `asker` lies at the point.
  bool covers(Vec2 point, Overlay asker) const;

  /// Settles the owner of a press that has just gone down at the point. `topmost` is the
  /// highest overlay open: any overlay holds back the signs and the world, and its claims the
  /// controls beneath them. `sign` is the thing whose sign lies there, if any, and `sign_spot`
  /// which of its signs.
  void settle(Vec2 point, Overlay topmost, const GameEntity* sign, int sign_spot);
  /// Whom a press going down at the point would belong to, settled as `settle` does.
  PressOwner owner_at(Vec2 point, Overlay topmost, bool on_sign) const;

  PressOwner owner() const { return owner_; }
  /// Window pixels.
  Vec2 start() const { return start_; }
  bool is_world() const { return owner_ == PressOwner::world; }
  /// Whether the press began on this area of this control.
  bool is_on(const GameEntity& control, const Rect& area) const;
  /// Whether the press began on any area of this control.
  bool is_on(const GameEntity& control) const;
  /// Whether the press began on that sign of this thing's menu.
  bool is_on_sign(const GameEntity& thing, int spot) const {
    return owner_ == PressOwner::sign && control_.get() == &thing && sign_spot_ == spot;
  }

  /// Of all that this frame's double tap reaches, the one it is for; the hand chooses it.
  const GameEntity* double_tap_target = nullptr;

 private:
  struct Claim {
    Handle<const GameEntity> control;
    Overlay layer;
    Rect area;
  };

  const Claim* topmost_claim(Vec2 point) const;

  std::vector<Claim> claims_;
  std::vector<Claim> earlier_claims_;

  PressOwner owner_ = PressOwner::nobody;
  Vec2 start_{};
  Handle<const GameEntity> control_;  ///< Or the thing whose sign it is.
  int sign_spot_ = 0;
};

/// The left button as the world sees it: idle unless the press is the world's.
const Switch& world_button(const Game& game);

}  // namespace radidode
