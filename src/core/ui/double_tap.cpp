#include "core/ui/double_tap.h"

#include <limits>

#include "core/game.h"

namespace radidode {

bool DoubleTappable::is_double_tap_target() const {
  return tapped_entity().game().presses.double_tap_target == &tapped_entity();
}

void choose_double_tap_target(Game& game) {
  game.presses.double_tap_target = nullptr;
  if (!game.state.doubletapped) return;
  const Vec2 pointer = game.view_pointer();
  double nearest = std::numeric_limits<double>::infinity();
  for (DoubleTappable& thing : game.world.all<DoubleTappable>()) {
    GameEntity& entity = thing.tapped_entity();
    entity.update_screen_position();
    if (!thing.answers_double_tap()) continue;
    const double gap = distance_between(entity.screen_position(), pointer);
    if (gap >= nearest) continue;
    nearest = gap;
    game.presses.double_tap_target = &entity;
  }
}

}  // namespace radidode
