#pragma once

namespace radidode {

class World;

/// The shader harness, and a meadow for it to work on.
void populate_shader_test(World& world);

}  // namespace radidode
