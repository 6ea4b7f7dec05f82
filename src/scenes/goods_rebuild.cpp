/*
 * Turns saved rows back into fruit, items, seeds and bushes.
 */
#include "scenes/goods_rebuild.h"

#include "core/game.h"
#include "garden/goods/fruit.h"
#include "garden/goods/item.h"
#include "garden/plants/fruit_bush.h"
#include "garden/plants/seed.h"
#include "scenes/restore.h"

namespace radidode {

void rebuild_goods(Game& game, const GardenData& garden) {
  // By now rebuild_creatures may have spawned the trumpet, and restoring its row as well could
  // make two.
  from_last_row(garden.fruit, [&game](const auto& row) {
    // The trumpet comes back with its winner.
    if (row.sprite != spr_Trumpet) restore<Fruit>(game, row);
  });
  restore_all<Item>(game, garden.items);
}

void rebuild_plants(Game& game, const GardenData& garden) {
  // The flag is set after the restore, so it holds whatever the row contained.
  from_last_row(garden.seeds,
                [&game](const auto& row) { restore<Seed>(game, row).was_left_alone = true; });
  from_last_row(garden.fruit_bushes,
                [&game](const auto& row) { restore<FruitBush>(game, row).was_left_alone = true; });
}

}  // namespace radidode
