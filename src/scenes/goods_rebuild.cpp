#include "scenes/goods_rebuild.h"

#include "core/game.h"
#include "garden/goods/fruit.h"
#include "garden/goods/item.h"
#include "garden/plants/fruit_bush.h"
#include "garden/plants/seed.h"
#include "scenes/restore.h"

namespace radidode {

void rebuild_goods(Game& game, const GardenData& garden) {
  for (auto row = garden.fruit.rbegin(); row != garden.fruit.rend(); ++row) {
    // The trumpet comes back with its winner.
    if (row->sprite != spr_Trumpet) restore<Fruit>(game, *row).in_inventory = row->in_inventory;
  }
  for (auto row = garden.items.rbegin(); row != garden.items.rend(); ++row) {
    restore<Item>(game, *row).in_inventory = row->in_inventory;
  }
}

void rebuild_plants(Game& game, const GardenData& garden) {
  for (auto row = garden.seeds.rbegin(); row != garden.seeds.rend(); ++row) {
    restore<Seed>(game, *row).was_left_alone = true;
  }
  for (auto row = garden.fruit_bushes.rbegin(); row != garden.fruit_bushes.rend(); ++row) {
    restore<FruitBush>(game, *row).was_left_alone = true;
  }
}

}  // namespace radidode
