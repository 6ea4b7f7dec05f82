/*
 * Builds a save full of creatures, fruit, paving and bushes, placed and dressed by a random
 * generator with a fixed seed. The same count therefore gives the same garden each time, and the
 * order of the draws is part of the result: one more draw changes everything after it.
 */
#include "support/crowded_garden.h"

#include <string>

#include "art/props.h"
#include "core/catalogue.h"
#include "engine/random.h"
#include "garden/props/paving_tile.h"

namespace radidode {
namespace {

constexpr int kTiles = 20;
constexpr int kTilesInARow = 5;
constexpr int kFruitBushes = 5;

// Collects the addresses of the group's rows and picks one, so the answer refers to the
// catalogue's own row and not to a copy.
const CatalogueRow& any_of(Ware group, Random& random) {
  std::vector<const CatalogueRow*> rows;
  for (const CatalogueRow& row : array_allStoreItems()) {
    if (row.group == group) rows.push_back(&row);
  }
  return *random.pick(rows);
}

// The returned reference is good only until the next row is added, because emplace_back may move
// the whole vector.
template <class Record>
Row<Record>& add_at(std::vector<Row<Record>>& rows, Vec2 point) {
  Row<Record>& row = rows.emplace_back();
  row.x = point.x;
  row.y = point.y;
  return row;
}

void dress_up(VazudRecord& creature, int number, Random& random) {
  creature.name = "Jelly " + std::to_string(number);
  creature.vnumber = number;
  creature.vcolor = Color::hex(random.whole(0, 0xffffff));
  creature.hat_type = any_of(Ware::hat, random).items_number;
  creature.mask_type = any_of(Ware::mask, random).items_number;
  // Each ability names its member by pointer, so a new entry in kAbilities gets its points here
  // without further change.
  for (const Ability& ability : kAbilities) creature.*ability.points = random.between(3000, 5000);
}

}  // namespace

SaveData crowded_save(int creatures) {
  // Shrinks the design area by 40 on each side, which keeps everything placed at random off the
  // edges.
  const Rect lawn = Rect::at({}, kDesignSize).grown(-40);
  Random random(1);
  SaveData save = quiet_save();
  GardenData& garden = save.garden;

  for (int number = 1; number <= creatures; ++number) {
    dress_up(add_at(garden.creatures, random.point_in(lawn)), number, random);
    Row<FruitRecord>& fruit = add_at(garden.fruit, random.point_in(lawn));
    fruit.sprite = any_of(Ware::fruit, random).items_sprite;
  }
  for (int i = 0; i < kTiles; ++i) {
    // Fills four rows of five cells, from column 2 and row 1 on: tile 7 goes to cell (4, 2).
    const Pixels cell{2 + i % kTilesInARow, 1 + i / kTilesInARow};
    Row<GroundObjectRecord>& tile = add_at(garden.tiles, Vec2(cell) * ground_object::kCell);
    tile.sprite = spr_decoration_cobble_1;
    tile.placed = true;
  }
  for (int i = 0; i < kFruitBushes; ++i) add_at(garden.fruit_bushes, random.point_in(lawn));
  return save;
}

}  // namespace radidode
