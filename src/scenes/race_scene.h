#pragma once

namespace radidode {

class Game;

/// The course that the race board chose, with the player's racer amid six rivals.
void populate_race(Game& game);

}  // namespace radidode
