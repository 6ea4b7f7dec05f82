#include "scenes/creature_rebuild.h"

#include <algorithm>

#include "core/game.h"
#include "core/hand/hand.h"
#include "creatures/deze.h"
#include "creatures/egg.h"
#include "garden/goods/fruit.h"
#include "garden/toys/toy.h"
#include "scenes/restore.h"

namespace radidode {
namespace {

/// Before the rebuild of the fruit, any fruit in the garden is a trumpet.
bool has_trumpet(const Game& game) {
  const auto& stored = hand_of(game).backpack().fruit_inventory;
  return game.world.exists<Fruit>() ||
         std::any_of(stored.begin(), stored.end(),
                     [](const Packed<FruitRecord>& fruit) { return fruit.sprite == spr_Trumpet; });
}

/// Prizes are never saved: the winners of the fourth course bring them along. A trumpet put away
/// in the backpack is still the one prize.
void bring_prizes(Game& game, const RaceWinFlags& wins) {
  World& world = game.world;
  if (wins.racedata_b_4 && !world.exists<Ball>()) world.spawn<Ball>(game.random_lawn_point());
  if (wins.racedata_m_4 && !has_trumpet(game)) {
    world.spawn<Fruit>(game.random_lawn_point(), Packed<FruitRecord>{{}, spr_Trumpet});
  }
  if (wins.racedata_a_4 && !world.exists<TV>()) {
    world.spawn<TV>(game.random_lawn_point() / Vec2(3, 4));
  }
}

void rebuild_creature(Game& game, const Row<VazudRecord>& row) {
  const bool is_the_first = !game.world.exists<Deze>();
  restore<Deze>(game, row).sss = is_the_first;
  bring_prizes(game, row);
}

void rebuild_egg(Game& game, const Row<EggRecord>& row) {
  Egg& egg = game.world.spawn<Egg>(game.random_lawn_point());
  EggRecord record = row;
  // The file holds no points for an egg, so it keeps those it has just drawn.
  for (const Ability& ability : kAbilities) record.*ability.points = egg.*ability.points;
  record.vtire = 0;
  egg.record() = record;
  row.apply_to(egg);
}

}  // namespace

void rebuild_creatures(Game& game, const GardenData& garden) {
  const auto& creatures = garden.creatures;
  const auto& eggs = garden.eggs;
  from_last_row(creatures, [&game](const auto& row) { rebuild_creature(game, row); });
  from_last_row(eggs, [&game](const auto& row) { rebuild_egg(game, row); });

  constexpr int kStartingEggs = 2;
  if (creatures.empty() && eggs.empty() && hand_of(game).backpack().vazud_inventory.empty()) {
    for (int i = 0; i < kStartingEggs; ++i) game.world.spawn<Egg>(game.random_lawn_point());
  }
}

}  // namespace radidode
