#pragma once

namespace radidode {

class Game;

/// What every garden has, whatever its save holds.
void populate_garden(Game& game);

}  // namespace radidode
