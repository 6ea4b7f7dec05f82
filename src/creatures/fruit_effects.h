#pragma once

#include "core/vazud_record.h"
#include "engine/sprite.h"

namespace radidode {

/// What the last portion of food changed, for the bars that float over the eater.
struct StatUpdates {
  bool vmood_update = false, vbelly_update = false;
  bool vswim_update = false, vrun_update = false, vfly_update = false;
  bool vpower_update = false, vstamina_update = false;
  int vupdate = 0;       ///< How many of the seven; the bars then count on it as they stack.
  int update_timer = 0;  ///< Frames for which the bars hold their places.
};

/// One of a whole fruit's 24 portions. Nothing is kept in range here.
void eat_portion(Sprite kind, VazudRecord& eater, StatUpdates& updates);

}  // namespace radidode
