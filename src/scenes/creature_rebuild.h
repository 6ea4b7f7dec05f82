#pragma once

#include "core/save/save_data.h"

namespace radidode {

class Game;

/// The creatures with their race prizes, then the eggs. It comes before the fruit: the trumpet is
/// only given while there is none.
void rebuild_creatures(Game& game, const GardenData& garden);

}  // namespace radidode
