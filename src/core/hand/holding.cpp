#include "core/hand/holding.h"

#include "core/camera/camera_rig.h"
#include "core/game.h"
#include "core/hand/hand.h"

namespace radidode {

namespace {

/// Whether it is in the hand or under it, and so in the way of other kinds.
bool claims_hand(const Holdable& thing, const Hand& hand) {
  if (thing.category() == HoldCategory::other) return false;
  const double share = thing.category() == HoldCategory::fruit ? 1 : 0.5;
  const GameEntity& entity = thing.entity();
  return thing.select() ||
         hand.shape().touches(Rect::around(entity.position(), entity.size() * share));
}

}  // namespace

bool check_for_hold(const Game& game, HoldCategory category) {
  if (!hand_of(game).is_free()) return false;
  // What would be sold at once is not picked up.
  if (game.presses.drop_target_at(game.state.gui_mouse()) == DropTarget::store) return false;
  return game.world.find<Holdable>([&](const Holdable& other) {
    return other.category() != category && claims_hand(other, hand_of(game));
  }) == nullptr;
}

}  // namespace radidode
