#pragma once

namespace radidode {

class World;

void populate_slice(World& world);

}  // namespace radidode
