/*
 * Turns a catalogue row into a paid-for object in the garden. The price is taken first, then the
 * ware's group decides which object is spawned, where it appears and how it arrives.
 */
#include "store/purchase.h"

#include "core/game.h"
#include "creatures/egg.h"
#include "garden/goods/fruit.h"
#include "garden/goods/item.h"
#include "garden/plants/seed.h"

namespace radidode {
namespace {

Vec2 near_lawn_centre(Random& random) {
  constexpr Vec2 kScatter{32, 32};
  // The square starts at the middle of the screen, so wares land up to 32 pixels to the right of
  // it and below it.
  return random.point_in(Rect::at(kDesignSize / 2.0, kScatter));
}

Vec2 near_top_middle(Random& random) {
  constexpr double kScatter = 5;
  return {kDesignSize.x / 2 + random.below(kScatter), 0};
}

void deliver(World& world, Random& random, const CatalogueRow& ware) {
  switch (ware.group) {
    case Ware::fruit:
    case Ware::vitamin:
      return world.spawn<Fruit>(near_lawn_centre(random), ware).drop_from_sky();
    case Ware::seed:
      return world.spawn<Seed>(near_lawn_centre(random), ware).drop_from_sky();
    case Ware::egg:
      return world.spawn<Egg>(near_top_middle(random)).take_look_of(ware);
    case Ware::hat:
    case Ware::mask:
      // Clothes are only rare once they have been worn.
      world.spawn<Item>(near_lawn_centre(random), ware.as_item()).rarity = 0;
      return;
  }
}

}  // namespace

void buy(Game& game, const CatalogueRow& ware) {
  // The price must be less than the purse: 50 coins do not buy a ware priced 50, and nothing is
  // changed then.
  if (game.state.coins <= ware.items_price) return;
  game.state.coins -= ware.items_price;
  deliver(game.world, game.random, ware);
}

}  // namespace radidode
