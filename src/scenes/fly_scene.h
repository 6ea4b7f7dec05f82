#pragma once

namespace radidode {

class World;

/// The selected creature in a catapult on a hilltop, under a few passing clouds.
void populate_fly(World& world);

}  // namespace radidode
