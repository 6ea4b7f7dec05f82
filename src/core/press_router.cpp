/*
 * Decides who owns a press from the areas that controls claimed while drawing. `next_frame` turns
 * the last frame's claims into the earlier ones, `settle` picks the topmost of those under the
 * point, and the `is_on` queries then answer from what it stored. The open overlays must be known
 * before settling, since `is_held_back` reads them. Claims are kept in drawing order, which breaks
 * ties within an overlay.
 */
#include "core/press_router.h"

#include <algorithm>

namespace radidode {

ControlKey control_key(std::string_view words, std::uint32_t salt) {
  // FNV-1a: cheap, and steady from run to run.
  std::uint32_t hash = 2'166'136'261U ^ salt;
  // Without the cast, a negative char would be sign-extended and alter the upper bits too.
  for (const char letter : words) hash = (hash ^ static_cast<unsigned char>(letter)) * 16'777'619U;
  // 0 is reserved for controls without a key, so that hash is moved to 1.
  return hash == 0 ? 1 : hash;
}

void PressRouter::next_frame() {
  // Swapping before clearing keeps the last frame's claims and reuses the older vector's memory.
  std::swap(claims_, earlier_claims_);
  claims_.clear();
  double_tap_target = nullptr;
}

// Drops both frames' claims and the hand's mode as well as the press.
void PressRouter::forget() { *this = {}; }

void PressRouter::claim(const GameEntity& control, const Rect& area, ClaimKind kind,
                        Overlays seen_through, ControlKey key) {
  claims_.push_back({control, control.overlay(), area, kind, seen_through, key});
}

// It is also an ordinary control claim, so a press on the panel does not fall through to the
// world.
void PressRouter::claim_drop_target(const GameEntity& panel, const Rect& area, DropTarget target) {
  claims_.push_back({panel, panel.overlay(), area, ClaimKind::control, {}, 0, target});
}

// Where drop areas overlap, the one claimed first wins, whatever its overlay.
DropTarget PressRouter::drop_target_at(Vec2 point) const {
  for (const Claim& claim : earlier_claims_) {
    if (claim.drop_target != DropTarget::none && claim.area.surrounds(point)) {
      return claim.drop_target;
    }
  }
  return DropTarget::none;
}

bool PressRouter::Claim::hides(const Claim& lower) const {
  return kind == ClaimKind::control || !lower.seen_through.has(layer);
}

bool PressRouter::Claim::lies_over(const Claim& earlier) const {
  // Drawing order does not matter between overlays: a lower control that sees through a higher
  // backdrop beats it whether drawn before or after.
  if (layer != earlier.layer) return layer > earlier.layer ? hides(earlier) : !earlier.hides(*this);
  // Within an overlay, what is drawn later lies over what was drawn before; a backdrop lies under.
  return kind == earlier.kind || kind == ClaimKind::control;
}

// Looks at both frames, so an area counts from the moment it is claimed until the frame after its
// last claim. Claims of the asker's own overlay never count.
bool PressRouter::covers(Vec2 point, Overlay asker, Overlays seen_through) const {
  const auto in_the_way = [&](const Claim& claim) {
    const bool seen_past = claim.kind == ClaimKind::backdrop && seen_through.has(claim.layer);
    return claim.layer > asker && !seen_past && claim.area.surrounds(point);
  };
  return std::any_of(claims_.begin(), claims_.end(), in_the_way) ||
         std::any_of(earlier_claims_.begin(), earlier_claims_.end(), in_the_way);
}

// Empty when the topmost overlay has claimed only backdrops, even if controls lie below it.
std::vector<Rect> PressRouter::reachable_areas() const {
  Overlay top = Overlay::none;
  for (const Claim& claim : claims_) top = std::max(top, claim.layer);
  std::vector<Rect> areas;
  for (const Claim& claim : claims_) {
    if (claim.layer == top && claim.kind == ClaimKind::control) areas.push_back(claim.area);
  }
  return areas;
}

const PressRouter::Claim* PressRouter::topmost_claim(Vec2 point) const {
  const Claim* topmost = nullptr;
  for (const Claim& claim : earlier_claims_) {
    // A claim whose handle has gone empty no longer takes presses.
    if (!claim.area.surrounds(point) || !claim.control) continue;
    if (topmost == nullptr || claim.lies_over(*topmost)) topmost = &claim;
  }
  return topmost;
}

void PressRouter::settle(Vec2 point, Overlay topmost, const GameEntity* sign, int sign_spot) {
  start_ = point;
  owner_ = owner_at(point, topmost, sign != nullptr);
  // Cleared for every press, so that a control or sign from the last one cannot answer for this
  // one.
  control_ = {};
  control_layer_ = Overlay::none;
  control_area_ = {};
  control_key_ = 0;
  sign_spot_ = 0;
  if (owner_ == PressOwner::control) {
    // Never null here: `owner_at` gives `control` only when this same search found a claim. Its
    // fields are copied because the claims are replaced as frames pass while the press lasts.
    const Claim& claim = *topmost_claim(point);
    control_ = claim.control;
    control_layer_ = claim.layer;
    control_area_ = claim.area;
    control_key_ = claim.key;
  } else if (owner_ == PressOwner::sign) {
    control_ = Handle<const GameEntity>(*sign);
    sign_spot_ = sign_spot;
  }
}

bool PressRouter::is_held_back(const Claim& claim) const {
  for (int layer = static_cast<int>(claim.layer) + 1;
       layer <= static_cast<int>(Overlay::turn_prompt); ++layer) {
    const auto above = static_cast<Overlay>(layer);
    if (kHoldBackControlsBeneath.has(above) && open_.has(above) && !claim.seen_through.has(above)) {
      return true;
    }
  }
  return false;
}

PressOwner PressRouter::owner_at(Vec2 point, Overlay topmost, bool on_sign) const {
  // Claims come before the overlay check, so a control beneath an open overlay can still answer.
  // One that is held back ends the search with nobody, and the press does not pass to a sign or
  // the world beneath.
  if (const Claim* claim = topmost_claim(point)) {
    return is_held_back(*claim) ? PressOwner::nobody : PressOwner::control;
  }
  if (topmost != Overlay::none) return PressOwner::nobody;
  return on_sign ? PressOwner::sign : PressOwner::world;
}

void PressRouter::route_others(const Input& input, Overlay topmost, Overlay key_taker) {
  topmost_ = topmost;
  key_taker_ = key_taker;
  // No control takes the wheel or the middle button: they are the world's unless an overlay that
  // holds back the scene is open, or came while the middle button was down.
  const bool scene_is_free = topmost == Overlay::none;
  const Switch& middle = input.middle();
  if (middle.pressed) middle_is_worlds_ = scene_is_free;
  // Runs after the grant above and can only revoke. Once an overlay has interrupted a held middle
  // button, closing it does not give the press back; only a new press does. The frame of release
  // still counts as the world's.
  if (!scene_is_free || !(middle.held || middle.released)) middle_is_worlds_ = false;
  wheel_is_worlds_ = scene_is_free;
}

bool PressRouter::is_on(const GameEntity& control, const Rect& area, ControlKey key) const {
  if (!is_on(control) || key != control_key_) return false;
  // With a key, a row that scrolled since the press is still the same control; without one, the
  // area must match exactly.
  return key != 0 || area == control_area_;
}

bool PressRouter::is_on(const GameEntity& control) const {
  return owner_ == PressOwner::control && control_.get() == &control;
}

bool PressRouter::is_on(Overlay layer) const {
  // The handle is tested too, so the overlay stops owning the press once the handle is empty.
  return owner_ == PressOwner::control && control_ && control_layer_ == layer;
}

}  // namespace radidode
