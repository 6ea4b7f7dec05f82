/*
 * Keeps two lists of claimed areas, one filled during the current frame and one from the frame
 * before, and settles from the older list who owns a press. next_frame turns the lists over, so it
 * has to run before settle. The owner, starting point and control then stand until the next settle
 * or forget, and is_on and world_button answer from them.
 */
#include "core/ui/press_router.h"

#include <algorithm>

#include "core/game.h"

namespace radidode {

void PressRouter::next_frame() {
  std::swap(claims_, earlier_claims_);
  claims_.clear();
  double_tap_target = nullptr;
}

void PressRouter::forget() { *this = {}; }

void PressRouter::claim(const GameEntity& control, const Rect& area) {
  claims_.push_back({control, control.overlay(), area});
}

bool PressRouter::covers(Vec2 point, Overlay asker) const {
  const auto in_the_way = [&](const Claim& claim) {
    // Strictly above: a control does not cover an asker of its own layer.
    return claim.layer > asker && claim.area.surrounds(point);
  };
  return std::any_of(claims_.begin(), claims_.end(), in_the_way) ||
         std::any_of(earlier_claims_.begin(), earlier_claims_.end(), in_the_way);
}

// The answer points into `earlier_claims_`, so it must not be kept past next_frame; settle copies
// the handle out of it.
const PressRouter::Claim* PressRouter::topmost_claim(Vec2 point) const {
  const Claim* topmost = nullptr;
  // Later claims were drawn later, over the earlier ones of their layer.
  for (const Claim& claim : earlier_claims_) {
    if (!claim.area.surrounds(point) || !claim.control) continue;
    if (topmost == nullptr || claim.layer >= topmost->layer) topmost = &claim;
  }
  return topmost;
}

void PressRouter::settle(Vec2 point, Overlay topmost, const GameEntity* sign, int sign_spot) {
  start_ = point;
  owner_ = owner_at(point, topmost, sign != nullptr);
  control_ = {};
  sign_spot_ = 0;
  if (owner_ == PressOwner::control) {
    // owner_at answers `control` just where topmost_claim finds a claim, so the pointer is not
    // null here.
    control_ = topmost_claim(point)->control;
  } else if (owner_ == PressOwner::sign) {
    control_ = Handle<const GameEntity>(*sign);
    sign_spot_ = sign_spot;
  }
}

PressOwner PressRouter::owner_at(Vec2 point, Overlay topmost, bool on_sign) const {
  if (topmost_claim(point) != nullptr) return PressOwner::control;
  if (topmost != Overlay::none) return PressOwner::nobody;
  return on_sign ? PressOwner::sign : PressOwner::world;
}

bool PressRouter::is_on(const GameEntity& control, const Rect& area) const {
  return is_on(control) && area.surrounds(start_);
}

bool PressRouter::is_on(const GameEntity& control) const {
  return owner_ == PressOwner::control && control_.get() == &control;
}

const Switch& world_button(const Game& game) {
  // Static, because a reference to it is returned.
  static constexpr Switch kIdle{};
  return game.presses.is_world() ? game.input.left() : kIdle;
}

}  // namespace radidode
