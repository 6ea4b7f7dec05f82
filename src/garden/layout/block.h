#pragma once

#include "core/game_entity.h"

namespace radidode {

/// An unseen wall. It snaps to the corner of the garden nearest to where it was put, and runs from
/// there along one side, so that one in each corner closes the border.
class Block : public GameEntity, public Solid {
 private:
  enum class Timer { snap };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { snap_to_border(); }

  void snap_to_border();
};

}  // namespace radidode
