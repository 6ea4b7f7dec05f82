#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Marks what the P pause stops and hides: everything but the ground and the sky.
struct Pausable {};

/// A thing at the booth, drawn in the order of its place on the floor.
class BoothEntity : public GameEntity, public Pausable {
 protected:
  void step() override { set_depth(); }
};

}  // namespace radidode
