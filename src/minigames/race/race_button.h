#pragma once

#include "core/game_entity.h"

namespace radidode {

/// The old way into the race: it repeats the last entry, or runs the first course at Easy.
class MiniGame3_Select : public GameEntity {
  void create() override;
  void pointer_events() override;
  void end_step() override;
};

}  // namespace radidode
