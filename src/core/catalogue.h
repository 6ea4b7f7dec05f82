#pragma once

#include <span>
#include <string_view>

#include "core/records.h"

namespace radidode {

enum class Ware { fruit, vitamin, egg, seed, hat, mask };

/// One thing that the store can sell or buy back.
struct CatalogueRow {
  Ware group = Ware::fruit;
  std::string_view items_name;
  Sprite items_sprite = kNoSprite;
  int items_price = 0;
  int items_rarity = 0;
  std::string_view items_lore;
  int items_type = 0;    ///< A seed's fruit as a sprite number; 1 for a hat, 2 for a mask.
  int items_number = 0;  ///< Of a hat or a mask, from 1.

  Sprite seed_fruit() const { return static_cast<Sprite>(items_type); }
  /// For a hat or a mask.
  Packed<ItemRecord> as_item() const;
};

using StoreCatalogue = std::span<const CatalogueRow>;

/// All 51 rows, group by group.
StoreCatalogue array_allStoreItems();

/// Seeds share their sprite and are told apart by `seed_fruit`. Null when there is no such row.
const CatalogueRow* find_row(Sprite sprite, Sprite seed_fruit = kNoSprite);
const CatalogueRow* find_clothes(ItemType type, int number);

/// Pays half the catalogue price; nothing for what the catalogue lacks.
void sell_item(double& coins, Sprite sprite, Sprite seed_fruit = kNoSprite);

}  // namespace radidode
