#pragma once

#include "core/catalogue.h"

namespace radidode {

class Game;

/// Pays for the ware and delivers it to the garden, if the player has more GP than it costs.
void buy(Game& game, const CatalogueRow& ware);

}  // namespace radidode
