/*
 * Chooses the day's goods in one walk through the catalogue, keeping a row if it is food, a
 * staple, or named for the weekday or the month. As the catalogue leads the loop, a row named by
 * two lists is still sold once, and a name without a row adds nothing.
 */
#include "store/daily_stock.h"

#include <algorithm>

namespace radidode {
namespace {

using Names = std::array<std::string_view, 6>;

constexpr Names kStaples{"Egg", "Basic Seed"};

/// From Sunday to Saturday.
constexpr std::array<Names, 7> kWeekdayExtras{{
    {"Green Egg", "Round Seed", "Bitter Seed", "Sweet Seed"},
    {"White Egg", "Orange Seed", "Blue Seed"},
    {"Blue Egg", "Blue Seed", "Pink Seed"},
    {"Red Egg", "Pink Seed", "Purple Seed", "Basic Hat 1", "Basic Hat 2"},
    {"Purple Egg", "Purple Seed", "Green Seed", "Heisen", "Navy"},
    {"Orange Egg", "Green Seed", "Yellow Seed", "Army", "Top Hat", "Bowtie"},
    {"Green Egg", "Apple Seed", "Vazud's Choice Seed", "Sunglasses"},
}};

Names seasonal_extras(int month) {
  constexpr int kOctober = 10;
  constexpr int kDecember = 12;
  if (month == kOctober) return {"Pumpkin Mask", "Spooky Mask"};
  if (month == kDecember) return {"Santa's Hat", "Santa's Beard"};
  return {};
}

bool is_among(const CatalogueRow& row, const Names& names) {
  // Names are compared whole and by case, so the lists above must spell them exactly as the
  // catalogue does.
  return std::find(names.begin(), names.end(), row.items_name) != names.end();
}

/// Two rows read differently on the shelf.
CatalogueRow as_shelved(CatalogueRow row) {
  if (row.items_name == "Army") row.items_rarity = 0;
  if (row.items_name == "Santa's Beard") row.items_lore = "To be jolly!";
  return row;
}

}  // namespace

DailyStock daily_stock(Weekday weekday, int month) {
  // The weekday's number is the index, so Sunday must count as 0; a number above 6 makes `at`
  // throw.
  const Names& of_the_day = kWeekdayExtras.at(static_cast<std::size_t>(weekday));
  const Names of_the_season = seasonal_extras(month);

  DailyStock stock;
  for (const CatalogueRow& row : array_allStoreItems()) {
    const bool is_food = row.group == Ware::fruit || row.group == Ware::vitamin;
    if (is_food || is_among(row, kStaples) || is_among(row, of_the_day) ||
        is_among(row, of_the_season)) {
      stock.push_back(as_shelved(row));
    }
  }
  return stock;
}

}  // namespace radidode
