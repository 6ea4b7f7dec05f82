/*
 * Brings saved things back into the garden, either all at once from a save or one at a time when
 * taken out.
 */
#include "core/game.h"
#include "core/save/save_data.h"
#include "creatures/deze.h"
#include "garden/goods/fruit.h"
#include "garden/goods/item.h"
#include "scenes/creature_rebuild.h"
#include "scenes/goods_rebuild.h"
#include "scenes/props_rebuild.h"
#include "scenes/scenes.h"

namespace radidode {

void Scenes::rebuild_garden(Game& game, const GardenData& garden) {
  // Has to precede the goods: any fruit already in the world would count as the trumpet, and a
  // winner would go without the prize.
  rebuild_creatures(game, garden);
  rebuild_goods(game, garden);
  rebuild_ground_cover(game, garden);
  rebuild_plants(game, garden);
  rebuild_bushes(game, garden);
}

void Scenes::take_out(Game& game, const VazudRecord& creature) {
  Deze& returned = game.world.spawn<Deze>(game.random_lawn_point());
  returned.record() = creature;
  returned.become_selected();
}

void Scenes::take_out(Game& game, const Packed<FruitRecord>& fruit) {
  game.world.spawn<Fruit>(game.random_lawn_point(), fruit);
}

void Scenes::take_out(Game& game, const Packed<ItemRecord>& item) {
  game.world.spawn<Item>(game.random_lawn_point(), item);
}

}  // namespace radidode
