#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Stands on the ground, and covers whatever is further back.
class LayeredObject : public GameEntity {
 protected:
  void step() override { set_depth(); }
};

}  // namespace radidode
