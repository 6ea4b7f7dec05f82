#pragma once

namespace radidode {

class World;

/// The fairground booth, with its three tokens and the spectator.
void populate_rock_paper_scissors(World& world);

}  // namespace radidode
