/*
 * Holds the fixed price list and answers questions about it. Things are looked up by sprite, with
 * the fruit added for seeds, or by type and number for clothes; both searches go through the table
 * from the top and return the first match. Selling uses the same sprite search to find the price.
 * The table is constant and lasts as long as the program, so the rows and pointers handed out stay
 * valid and nobody has to free them.
 */
#include "core/catalogue.h"

#include "art/clothes.h"

namespace radidode {
namespace {

// Clothes rows keep their ItemType as a plain int, because the same column holds a sprite number
// for seeds.
constexpr int kHat = static_cast<int>(ItemType::hat);
constexpr int kMask = static_cast<int>(ItemType::mask);
// Packs a seed's fruit into items_type; CatalogueRow::seed_fruit turns it back into a sprite.
constexpr int bears(Sprite fruit) { return static_cast<int>(fruit); }

// The columns are group, name, sprite, price, rarity, lore, type and number, and the last two stay
// 0 where a row leaves them out. A row too many for the size does not compile, but a row too few
// does, and leaves a blank fruit row with no sprite and a price of 0 at the end. Sprites must
// differ outside the seeds, and numbers must differ within the hats and within the masks, or the
// later row cannot be found. A hat and a mask may share a number, as Basic Hat 1 and Bowtie do.
constexpr std::array<CatalogueRow, 51> kCatalogue{{
    {Ware::fruit, "Basic Fruit", spr_Fruit_Basic, 15, 0, "A basic fruit, grown on bushes."},
    {Ware::fruit, "Orange Fruit", spr_Fruit_Orange, 30, 0, "So juicy it teaches you to swim."},
    {Ware::fruit, "Blue Fruit", spr_Fruit_Blue, 25, 0, "Light as sky. Puts a spring in the jump."},
    {Ware::fruit, "Pink Fruit", spr_Fruit_Pink, 25, 0, "For the quick and the nimble."},
    {Ware::fruit, "Purple Fruit", spr_Fruit_Purple, 15, 0, "A run-up and a leap in every bite."},
    {Ware::fruit, "Green Fruit", spr_Fruit_Green, 25, 0, "Tastes awful, builds speed and power."},
    {Ware::fruit, "Yellow Fruit", spr_Fruit_Yellow, 25, 0, "Hearty food for high, heavy hops."},
    {Ware::fruit, "Rough Fruit", spr_Fruit_Apple, 45, 1,
     "Trains nearly everything, and wears you out."},
    {Ware::fruit, "Smooth Fruit", spr_Fruit_Round, 35, 1, "Goes down easy and lasts all day."},
    {Ware::fruit, "Bitter Fruit", spr_Fruit_Dark, 50, 1, "Leaves a dark taste behind."},
    {Ware::fruit, "Sweet Fruit", spr_Fruit_Hero, 50, 1, "Brings out the hero in anyone."},
    {Ware::fruit, "Excite Fruit", spr_Fruit_Heart, 50, 2, "Sets little jelly hearts aflutter."},
    {Ware::fruit, "Vazud's Choice", spr_Fruit_Deze, 250, 2, "Ten out of ten Vazud agree."},
    {Ware::vitamin, "Speed Vitamin", spr_Drive_Run, 75, 1, "One gulp, and off it goes."},
    {Ware::vitamin, "Jump Vitamin", spr_Drive_Fly, 75, 1, "The ground is only a suggestion."},
    {Ware::vitamin, "Strength Vitamin", spr_Drive_Power, 75, 1,
     "Muscles, for those who have none."},
    {Ware::vitamin, "Float Vitamin", spr_Drive_Swim, 75, 1, "Agility in a capsule. Never sinks."},
    {Ware::egg, "Egg", spr_Egg, 500, 0, "A common egg."},
    {Ware::egg, "Blue Egg", spr_Egg_Blue, 800, 1, "An uncommon egg."},
    {Ware::egg, "Red Egg", spr_Egg_Red, 800, 1, "A warm, restless egg."},
    {Ware::egg, "Purple Egg", spr_Egg_Purple, 1200, 2, "A rare and regal egg."},
    {Ware::egg, "Orange Egg", spr_Egg_BrownOrange, 1200, 2, "A rare, sun-baked egg."},
    {Ware::egg, "Green Egg", spr_Egg_LimeGreen, 1000, 3, "A very rare egg, already sprouting."},
    {Ware::egg, "White Egg", spr_Egg_White, 600, 1, "A spotless egg, fresh as snow."},
    {Ware::seed, "Basic Seed", spr_seedbag, 1500, 1, "Grows a Basic bush.", bears(spr_Fruit_Basic)},
    {Ware::seed, "Orange Seed", spr_seedbag, 3000, 1, "Grows an Orange bush.",
     bears(spr_Fruit_Orange)},
    {Ware::seed, "Blue Seed", spr_seedbag, 2500, 1, "Grows a Blue bush.", bears(spr_Fruit_Blue)},
    {Ware::seed, "Pink Seed", spr_seedbag, 2500, 1, "Grows a Pink bush.", bears(spr_Fruit_Pink)},
    {Ware::seed, "Purple Seed", spr_seedbag, 1500, 1, "Grows a Purple bush.",
     bears(spr_Fruit_Purple)},
    {Ware::seed, "Green Seed", spr_seedbag, 2500, 1, "Grows a Green bush.", bears(spr_Fruit_Green)},
    {Ware::seed, "Yellow Seed", spr_seedbag, 2500, 1, "Grows a Yellow bush.",
     bears(spr_Fruit_Yellow)},
    {Ware::seed, "Apple Seed", spr_seedbag, 4500, 2, "Grows an Apple bush.",
     bears(spr_Fruit_Apple)},
    {Ware::seed, "Round Seed", spr_seedbag, 3500, 2, "Grows a Round bush.", bears(spr_Fruit_Round)},
    {Ware::seed, "Bitter Seed", spr_seedbag, 5000, 2, "Grows a Bitter bush.",
     bears(spr_Fruit_Dark)},
    {Ware::seed, "Sweet Seed", spr_seedbag, 5000, 2, "Grows a Sweet bush.", bears(spr_Fruit_Hero)},
    {Ware::seed, "Vazud's Choice Seed", spr_seedbag, 10000, 3, "Grows a Vazud's Choice bush.",
     bears(spr_Fruit_Deze)},
    {Ware::hat, "Basic Hat 1", spr_hat_basic1, 500, 0, "It is a hat. It goes on top.", kHat, 1},
    {Ware::hat, "Basic Hat 2", spr_hat_basic2, 500, 0, "The long-awaited sequel.", kHat, 2},
    {Ware::hat, "Heisen", spr_hat_heisen, 1000, 1, "For a slime that means business.", kHat, 3},
    {Ware::hat, "Navy", spr_hat_navy, 1500, 1, "All ashore that's going ashore!", kHat, 4},
    {Ware::hat, "Army", spr_hat_army, 1000, 2, "Ten-hut! Stop wobbling!", kHat, 5},
    {Ware::hat, "Top Hat", spr_hat_top, 750, 1, "Terribly distinguished.", kHat, 6},
    {Ware::hat, "Construction Hat", spr_hat_construction, 2000, 3, "Hard on the outside, at least.",
     kHat, 7},
    {Ware::hat, "Medical Hat", spr_hat_medical, 2000, 3, "Diploma sold separately.", kHat, 8},
    {Ware::hat, "Santa's Hat", spr_hat_santa, 1000, 3, "Shakes like a bowl full of jelly.", kHat,
     9},
    {Ware::mask, "Bowtie", spr_mask_bowtie, 250, 0, "No neck required.", kMask, 1},
    {Ware::mask, "Sunglasses", spr_mask_sunglasses, 250, 1, "Too cool for the pond.", kMask, 2},
    {Ware::mask, "Pumpkin Mask", spr_mask_pumpkin, 1000, 3, "Freshly carved, barely sticky.", kMask,
     3},
    {Ware::mask, "Spooky Mask", spr_mask_spooky, 1000, 3, "Boo, in a small voice.", kMask, 4},
    {Ware::mask, "Medical Mask", spr_mask_medical, 2000, 3, "Keeps the goo in.", kMask, 5},
    {Ware::mask, "Santa's Beard", spr_mask_beard, 1000, 3, "To be Jolly!", kMask, 6},
}};

}  // namespace

// The type is cast straight from items_type, which is an ItemType only in the rows of hats and
// masks; a seed's row would give its fruit's sprite number as the type. Name and lore are copied
// into strings of the record's own, so the item does not depend on the table. The price is not
// carried over.
Packed<ItemRecord> CatalogueRow::as_item() const {
  return {{.name = std::string(items_name),
           .lore = std::string(items_lore),
           .rarity = items_rarity,
           .type = static_cast<ItemType>(items_type),
           .number = items_number},
          items_sprite};
}

// A view of the table itself, not a copy.
StoreCatalogue array_allStoreItems() { return kCatalogue; }

const CatalogueRow* find_row(Sprite sprite, Sprite seed_fruit) {
  for (const CatalogueRow& row : kCatalogue) {
    if (row.items_sprite != sprite) continue;
    // All seeds share spr_seedbag, so the fruit must match too: with spr_Fruit_Blue the search
    // passes the Basic and Orange seeds and stops at Blue Seed. For other groups the fruit given
    // is ignored.
    if (row.group != Ware::seed || row.seed_fruit() == seed_fruit) return &row;
  }
  return nullptr;
}

const CatalogueRow* find_clothes(ItemType type, int number) {
  // Rows that are not clothes have number 0, and a seed's items_type is a sprite number that could
  // equal a clothes type. Turning away everything below 1 keeps such rows from matching.
  if (number < 1) return nullptr;
  for (const CatalogueRow& row : kCatalogue) {
    // Both must match, as hats and masks are each numbered from 1: number 2 is Basic Hat 2 as a
    // hat and Sunglasses as a mask. A number past the last of its type gives null.
    if (row.items_number == number && row.items_type == static_cast<int>(type)) return &row;
  }
  return nullptr;
}

// Adds to the purse it is given and does nothing else; taking the item away is left to the caller.
// For a seed the fruit must be passed, since the shared sprite alone does not tell which price
// applies.
void sell_item(double& coins, Sprite sprite, Sprite seed_fruit) {
  if (const CatalogueRow* row = find_row(sprite, seed_fruit)) {
    // Whole-number division drops the odd half: a Basic Fruit at 15 brings 7, a Speed Vitamin at
    // 75 brings 37, and an Egg at 500 brings 250.
    const int half_price = row->items_price / 2;
    coins += half_price;
  }
}

}  // namespace radidode
