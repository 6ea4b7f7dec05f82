/*
 * Checks two pure calculations without starting a game: which wares daily_stock offers for a
 * weekday and month, and how lifetime_layers shares points out over five bands. Both run through a
 * table of cases and compare whole lists, so order and length count as well as content.
 */
#include <gmock/gmock.h>

#include "store/daily_stock.h"
#include "store/stat_bars.h"

namespace radidode {
namespace {

using Names = std::vector<std::string_view>;

TEST(DailyStock, FollowsTheWeekdayAndTheMonth) {
  struct Day {
    Weekday weekday;
    int month;
    Names after_the_food;
  };
  // The weekday picks the second egg, the seeds and the usual hats, while October and December add
  // their own wares. Hats come before masks, so on a December Saturday "Sunglasses" stands between
  // "Santa's Hat" and "Santa's Beard".
  const std::vector<Day> days{
      {Weekday::sunday,
       5,
       {"Egg", "Green Egg", "Basic Seed", "Round Seed", "Bitter Seed", "Sweet Seed"}},
      {Weekday::monday, 5, {"Egg", "White Egg", "Basic Seed", "Orange Seed", "Blue Seed"}},
      {Weekday::tuesday, 1, {"Egg", "Blue Egg", "Basic Seed", "Blue Seed", "Pink Seed"}},
      {Weekday::wednesday,
       12,
       {"Egg", "Red Egg", "Basic Seed", "Pink Seed", "Purple Seed", "Basic Hat 1", "Basic Hat 2",
        "Santa's Hat", "Santa's Beard"}},
      {Weekday::thursday,
       11,
       {"Egg", "Purple Egg", "Basic Seed", "Purple Seed", "Green Seed", "Heisen", "Navy"}},
      {Weekday::friday,
       10,
       {"Egg", "Orange Egg", "Basic Seed", "Green Seed", "Yellow Seed", "Army", "Top Hat", "Bowtie",
        "Pumpkin Mask", "Spooky Mask"}},
      {Weekday::saturday,
       12,
       {"Egg", "Green Egg", "Basic Seed", "Apple Seed", "Vazud's Choice Seed", "Santa's Hat",
        "Sunglasses", "Santa's Beard"}},
  };
  // The list is compared from index 17 on, so a change in the number of food rows shifts every
  // expected list.
  constexpr std::size_t kFoodRows = 17;
  for (const Day& day : days) {
    const DailyStock stock = daily_stock(day.weekday, day.month);
    Names names;
    for (std::size_t i = kFoodRows; i < stock.size(); ++i) names.push_back(stock[i].items_name);
    EXPECT_EQ(names, day.after_the_food);
  }
}

TEST(LifetimeLine, FillsBandAfterBand) {
  using Shares = std::vector<double>;
  // A band begins to fill only when the one before it is full: 5000 points give a full first band
  // and half of the second. 250 points still show nothing, and however many there are, no share
  // passes 1. The shares are compared exactly, without a tolerance.
  const std::vector<std::pair<double, Shares>> cases{
      {250, {0, 0, 0, 0, 0}},     {500, {0.2, 0, 0, 0, 0}},   {5000, {1, 0.5, 0, 0, 0}},
      {30000, {1, 1, 1, 0.5, 0}}, {67500, {1, 1, 1, 1, 0.5}}, {1e300, {1, 1, 1, 1, 1}},
  };
  for (const auto& [points, expected] : cases) {
    Shares shares;
    for (const LifetimeLayer& layer : lifetime_layers(points)) shares.push_back(layer.share);
    EXPECT_EQ(shares, expected) << points;
  }
}

}  // namespace
}  // namespace radidode
