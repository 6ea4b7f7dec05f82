#pragma once

// The small ways in which things lying in the garden move by themselves.

#include "core/game_entity.h"
#include "core/ui/pulse.h"
#include "engine/world.h"

namespace radidode {

/// Advanced in every frame afloat, it lifts and lowers a thing by 2 pixels.
inline constexpr Pulse kBob{.value = 0, .low = -2, .high = 2, .rise = 0.2};

/// A drop with one rebound.
class Fall {
 public:
  void start_from_sky(Entity& thing);
  /// For a thing that may find itself in the air without having been dropped.
  void start_if_airborne(double z);
  void advance(double& z);

 private:
  enum class Phase { resting, plunging, rebounding, settling };

  Phase dropping = Phase::resting;
};

/// 2 pixels away from the other on each axis; 4 either way where they are level.
void move_apart(GameEntity& thing, const Entity& other);

/// Moves a thing away from the first `Other` on which it stands. Answers whether there was one.
template <class Other>
bool keep_apart_from(GameEntity& thing) {
  const Other* other = thing.world().touching<Other>(Circle{thing.position(), 2}, &thing);
  if (other != nullptr) move_apart(thing, *other);
  return other != nullptr;
}

}  // namespace radidode
