#pragma once

namespace radidode {

class World;

void populate_slide(World& world);

}  // namespace radidode
