#pragma once

#include "core/save/save_data.h"

namespace radidode {

class Game;

/// Fruit and items. After the creatures, whose trumpet comes only while there is no fruit yet.
void rebuild_goods(Game& game, const GardenData& garden);

/// Seeds and fruit bushes.
void rebuild_plants(Game& game, const GardenData& garden);

}  // namespace radidode
