#pragma once

namespace radidode {

class Game;
struct GardenData;

void rebuild_ground_cover(Game& game, const GardenData& garden);
/// None before the borders have been planted.
void rebuild_bushes(Game& game, const GardenData& garden);

}  // namespace radidode
