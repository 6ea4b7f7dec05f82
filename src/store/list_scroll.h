#pragma once

#include "core/game_entity.h"
#include "core/ui/press_meter.h"

namespace radidode {

/// Where holding the down arrow scrolls, in design pixels. A short window would make it too short
/// for a finger, so there it grows over the foot of the list.
Rect down_arrow_zone(const GameState& state);

/// How far the open list has been moved up, by dragging it or by holding its arrows.
struct ListScroll {
  double scroll = 0;  ///< Design pixels.
  PressMeter meter;

  /// Once a frame. `end_stop` is the most that `scroll` may be.
  void advance(const GameEntity& owner, double end_stop);
};

}  // namespace radidode
