#pragma once

#include "core/game_entity.h"
#include "engine/particles.h"

namespace radidode {

ParticleSystem sparkle_at(Vec2 point, Random& random);
ParticleSystem spray_at(Vec2 point, double toward, Color color, Random& random);

/// The stars of a level-up, over the selected creature.
void sc_pt2(Game& game);

}  // namespace radidode
