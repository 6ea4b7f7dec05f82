#pragma once

// The bushes with which each segment of the garden begins.

namespace radidode {

class Game;

/// Down both sides, and round the two far corners.
void plant_first_border(Game& game);
/// Down the right side, and all along the back.
void plant_right_border(Game& game);

}  // namespace radidode
