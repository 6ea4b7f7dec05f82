#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/overlay.h"
#include "engine/input.h"

namespace radidode {

/// What a press of the left button belongs to, for as long as it lasts.
enum class PressOwner {
  nobody,   ///< Held back by an overlay, or begun in another scene.
  control,  ///< A screen-space button, zone or panel.
  sign,     ///< A signpost of an open sign menu.
  world,    ///< The scene itself: taps, holds, pick-ups and pans.
  // What a press of the world becomes, until it comes up.
  held,    ///< A thing in the hand.
  pet,     ///< A creature that the hand pets.
  camera,  ///< The 3D camera, which moves with it.
};

/// Where a carried thing may be let go to be put away: the side panels claim their areas so.
enum class DropTarget { none, store, backpack };

/// How a claimed area stands against the other claims of its overlay.
enum class ClaimKind {
  control,   ///< A button, key, icon or zone.
  backdrop,  ///< A panel's back or an overlay's dimming, beneath every control of its overlay.
};

/// Tells apart the controls of one owner from frame to frame, as a moving panel's rows and tabs
/// change their areas; 0 means that the control is known by its area alone, so that it is the
/// same control only while it stays where it was pressed.
using ControlKey = std::uint32_t;

/// A key from a control's words, such as a button's caption; never 0.
ControlKey control_key(std::string_view words, std::uint32_t salt = 0);

/// Gives every press one owner: the topmost thing under it when it went down.
///
/// Screen-space controls claim their areas as they are drawn. A press is settled from the claims
/// of the frame before, which is the picture the player pressed on; a control shields the frame
/// after it was last seen too, and so also the frame in which its overlay closes.
class PressRouter {
 public:
  /// At the start of each frame, before anything reads the pointer.
  void next_frame();
  /// The overlays open as the frame begins, before a press is settled.
  void see_open(Overlays open) { open_ = open; }
  /// A scene starts: a press that is still held there is nobody's.
  void forget();

  /// `control` shows an area that takes presses, in window pixels, in this frame. The backdrops
  /// of the overlays `seen_through` do not hide it.
  void claim(const GameEntity& control, const Rect& area, ClaimKind kind = ClaimKind::control,
             Overlays seen_through = {}, ControlKey key = 0);
  /// Whether a claim of an overlay above `asker` lies at the point, other than a backdrop of the
  /// overlays `seen_through`.
  bool covers(Vec2 point, Overlay asker, Overlays seen_through = {}) const;

  /// Settles the owner of a press that has just gone down at the point. `topmost` is the
  /// highest overlay open that holds back the scene: it holds back the signs and the world, and
  /// its claims the controls beneath them. `sign` is the thing whose sign lies there, if any, and
  /// `sign_spot` which of its signs.
  void settle(Vec2 point, Overlay topmost, const GameEntity* sign, int sign_spot);
  /// Whom a press going down at the point would belong to, settled as `settle` does.
  PressOwner owner_at(Vec2 point, Overlay topmost, bool on_sign) const;

  /// An overlay that holds back the scene has come over a press of the world or of a sign: it is
  /// nobody's now.
  void hold_back(Overlay topmost) {
    if (topmost != Overlay::none && (is_world() || owner_ == PressOwner::sign)) {
      owner_ = PressOwner::nobody;
    }
  }
  /// A press of the world is taken over until it comes up, by `thing`: as `held` by the thing that
  /// the hand picks up, as `pet` by the creature it pets, as `camera` by the camera once it moves
  /// with it. The first to take it keeps it.
  void capture(PressOwner taker, const GameEntity& thing) {
    if (owner_ != PressOwner::world) return;
    owner_ = taker_kind_ = taker;
    taker_ = Handle<const GameEntity>(thing);
  }
  /// Whatever took the press over lets go of it, though the press may go on. What an overlay
  /// held back is let go too.
  void end_capture() {
    if (is_world()) owner_ = PressOwner::world;
    taker_ = {};
  }

  PressOwner owner() const { return owner_; }
  /// Whether this thing has taken the press over, as `taker`. It keeps it while an overlay
  /// holds the press back, until it lets go.
  bool is_taken_by(const GameEntity& thing, PressOwner taker) const {
    return taker_kind_ == taker && taker_.get() == &thing;
  }
  /// Whether this thing took the press over and an overlay open now holds it back.
  bool holds_back(const GameEntity& thing) const {
    return taker_.get() == &thing && owner_ != taker_kind_ && topmost_ != Overlay::none;
  }
  /// What has taken the press over, if it still exists.
  const GameEntity* taker() const { return taker_.get(); }

  /// The other roads, settled once a frame after the left button's. Keys go to `key_taker`, the
  /// topmost overlay open that takes them, or else to the world. The wheel and the middle button
  /// go to the world unless an overlay holds back the scene; the middle button's press, once an
  /// overlay has come over it, stays held back until it comes up.
  void route_others(const Input& input, Overlay topmost, Overlay key_taker);
  Overlay key_taker() const { return key_taker_; }
  bool keys_are_worlds() const { return key_taker_ == Overlay::none; }
  bool middle_is_worlds() const { return middle_is_worlds_; }
  bool wheel_is_worlds() const { return wheel_is_worlds_; }

  /// The hand's mode, which says what a press of the world does to a creature. Each scene starts
  /// it afresh.
  HandMode control_touch_scheme() const { return mode_; }
  void set_control_touch_scheme(HandMode mode) { mode_ = mode; }
  /// Whether a press of the world pans the view, as it does unless the hand pets or kicks.
  bool left_pans() const { return mode_ == HandMode::normal; }
  /// Window pixels.
  Vec2 start() const { return start_; }
  /// Whether the press is the world's, taken over or not.
  bool is_world() const {
    return owner_ == PressOwner::world || owner_ == PressOwner::held || owner_ == PressOwner::pet ||
           owner_ == PressOwner::camera;
  }
  /// Whether the press began on this control of this owner, as it was drawn then: the control
  /// with this key, or with none, the one that still has this area.
  bool is_on(const GameEntity& control, const Rect& area, ControlKey key = 0) const;
  /// Whether the press began on a control of this owner, at a point within the area.
  bool began_in(const GameEntity& control, const Rect& area) const {
    return is_on(control) && area.surrounds(start_);
  }
  /// Whether the press began on any area of this control.
  bool is_on(const GameEntity& control) const;
  /// Whether the press began on a control of this overlay.
  bool is_on(Overlay layer) const;
  /// Whether the press began on that sign of this thing's menu.
  bool is_on_sign(const GameEntity& thing, int spot) const {
    return owner_ == PressOwner::sign && control_.get() == &thing && sign_spot_ == spot;
  }

  /// A panel that takes what is let go over it claims its area so, as it is drawn.
  void claim_drop_target(const GameEntity& panel, const Rect& area, DropTarget target);
  /// What would take a thing let go at the point, as the player saw it.
  DropTarget drop_target_at(Vec2 point) const;

  /// Where this frame's controls take presses, for tools that read the screen: those of the
  /// topmost overlay that claimed any, since it holds back the rest.
  std::vector<Rect> reachable_areas() const;

  /// Of all that this frame's double tap reaches, the one it is for; the hand chooses it.
  const GameEntity* double_tap_target = nullptr;

 private:
  struct Claim {
    Handle<const GameEntity> control;
    Overlay layer;
    Rect area;
    ClaimKind kind;
    Overlays seen_through;
    ControlKey key;
    DropTarget drop_target = DropTarget::none;

    /// Whether it takes a press from `earlier`, a claim drawn before it at the same point.
    bool lies_over(const Claim& earlier) const;
    /// Whether it keeps a press from a claim of a lower overlay.
    bool hides(const Claim& lower) const;
  };

  const Claim* topmost_claim(Vec2 point) const;
  /// Whether an overlay open above the claim holds its controls back.
  bool is_held_back(const Claim& claim) const;

  std::vector<Claim> claims_;
  std::vector<Claim> earlier_claims_;

  PressOwner owner_ = PressOwner::nobody;
  Vec2 start_{};
  Handle<const GameEntity> control_;  ///< Or the thing whose sign it is.
  Handle<const GameEntity> taker_;    ///< What took a press of the world over.
  PressOwner taker_kind_ = PressOwner::nobody;
  Overlay topmost_ = Overlay::none;
  HandMode mode_ = HandMode::normal;

  Overlays open_;
  Overlay key_taker_ = Overlay::none;
  bool middle_is_worlds_ = false;
  bool wheel_is_worlds_ = false;
  Overlay control_layer_ = Overlay::none;
  Rect control_area_{};  ///< As it was drawn in the frame that the press went down on.
  ControlKey control_key_ = 0;
  int sign_spot_ = 0;
};

}  // namespace radidode
