#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "art/goods.h"
#include "core/vazud_record.h"
#include "engine/sprite.h"

namespace radidode {

/// The most characters the keyboard takes for a name. No text of the game is longer, so a save
/// keeps no more of any.
inline constexpr std::size_t kLongestTypedName = 1024;

/// A fruit, a vitamin or the trumpet; its sprite tells which.
struct FruitRecord {
  std::string name = "Fruit";
  std::string lore = "An average fruit.";
  int rarity = 0;
  double hp = 100;             ///< What is left of it; 100 is whole and ripe.
  double hpp = 1;              ///< The size at which it is drawn, 0.2 to 1.
  bool drive = false;          ///< A vitamin.
  bool createdbybush = false;  ///< Hanging on a bush.
};

enum class ItemType { none, hat, mask };

struct ItemRecord {
  std::string name = "Item";
  std::string lore = "An average item.";
  int rarity = 0;
  ItemType type = ItemType::none;
  int number = 0;  ///< What a creature wears as `hat_type` or `mask_type`.
};

struct SeedRecord {
  Sprite type = spr_Fruit_Basic;  ///< The fruit its bush will bear.
  std::string lore = "An average seed.";
  int rarity = 0;
  double v_time = 0;  ///< Frames of growth.
};

struct FruitBushRecord {
  Sprite type = spr_Fruit_Basic;  ///< The fruit it bears.
  std::string lore = "An average bush.";
  int rarity = 0;
  double v_time = 0;  ///< Banked frames, paid into the fruit meter.
  double v_life = 0;  ///< The fruit meter.
};

struct BushRecord {
  std::string name;
  std::string lore;
  int rarity = 0;
};

/// A paving tile; its sprite is its kind.
struct GroundObjectRecord {
  std::string name = "Ground object";
  std::string lore = "A ground object.";
  int rarity = 0;
  int type = 0;
  int number = 0;
  bool placed = false;  ///< Fixed on the grid.
};

struct GrassRecord {};

/// A good in the backpack.
template <class Record>
struct Packed : Record {
  Sprite sprite = kNoSprite;
};

struct Backpack {
  std::vector<VazudRecord> vazud_inventory;
  std::vector<Packed<FruitRecord>> fruit_inventory;
  std::vector<Packed<ItemRecord>> item_inventory;
};

}  // namespace radidode
