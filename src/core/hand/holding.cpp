#include "core/hand/holding.h"

#include "core/camera/camera_rig.h"
#include "core/game.h"
#include "core/hand/hand.h"

namespace radidode {

bool Holdable::claims_hand() const {
  if (category_ == HoldCategory::other) return false;
  const double share = category_ == HoldCategory::fruit ? 1 : 0.5;
  return select ||
         entity_.hand().shape().touches(Rect::around(entity_.position(), entity_.size() * share));
}

bool check_for_hold(const Game& game, HoldCategory category) {
  const Hand& hand = game.hand();
  const CameraTarget* camera = game.camera_target();
  if (hand.select || hand.petting_vazud_v || (camera != nullptr && camera->follow_id)) return false;
  if (game.state.vout && game.state.pointer_over_side_panel()) return false;
  return game.world.find<Holdable>([category](const Holdable& other) {
    return other.category() != category && other.claims_hand();
  }) == nullptr;
}

}  // namespace radidode
