/*
 * Checks the ground the garden stands on: when a bought segment opens, where walls and plots lie,
 * and which points are water. The rule for the dates is tested alone first, then through reloads
 * of a running garden.
 */
#include <gtest/gtest.h>

#include "garden/layout/block.h"
#include "garden/layout/garden_layout.h"
#include "garden/plots.h"
#include "garden/props/bush.h"
#include "garden/water_rules.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

TEST(Layout, BuildingEndsWithTheCalendarDay) {
  // Two minutes across midnight finish the building, while 23 hours and 58 minutes within one day
  // do not. The third case has a smaller month and day but a later year, so the year must count
  // first. In the last one the clock stands before the purchase.
  const struct {
    LocalTime bought, now;
    bool finished;
  } cases[] = {{{2027, 3, 15, 23, 59}, {2027, 3, 16, 0, 1}, true},
               {{2027, 3, 15, 0, 1}, {2027, 3, 15, 23, 59}, false},
               {{2027, 3, 15}, {2028, 2, 10}, true},
               {{2027, 3, 15}, {2027, 2, 20}, false}};
  for (const auto& [bought, now, finished] : cases) {
    EXPECT_EQ(is_segment_finished(DateTime::from_local(bought), DateTime::from_local(now)),
              finished)
        << now.year << '-' << now.month << '-' << now.day;
  }
}

TEST(Layout, TheRightSegmentOpensOvernightAndIsPlantedOnce) {
  Playthrough play;
  play.state().upgradeRight = true;
  play.state().upgradeRightDate = play.host().now();
  play.come_back_after();
  EXPECT_TRUE(play.shows("CONSTRUCTION!"));
  EXPECT_EQ(play.state().garden_width, 1920);
  EXPECT_FALSE(is_inside_plots(play.world(), {1400, 270}));
  // The garden already has its full width during the building, so no wall may stand in the middle,
  // only at the outer edges.
  EXPECT_FALSE(play.world().touching<Block>(Vec2(950, 270)));
  for (const Vec2 side : {Vec2(8, 500), Vec2(1910, 500), Vec2(900, 8), Vec2(900, 1070)}) {
    EXPECT_TRUE(play.world().touching<Block>(side)) << side.x << ' ' << side.y;
  }
  const int first_border = play.world().count<DecorativeBush>();

  // The second day expects the same 13 extra bushes as the first; planting again on each return
  // would make it 26.
  for (int day = 0; day < 2; ++day) {
    play.come_back_after(std::chrono::hours(24));
    EXPECT_FALSE(play.shows("CONSTRUCTION!"));
    EXPECT_TRUE(is_inside_plots(play.world(), {1400, 270}));
    EXPECT_EQ(play.world().count<DecorativeBush>(), first_border + 13);
  }
}

TEST(Layout, WaterRunsUnbrokenFromThePondToTheFarthestSea) {
  Playthrough play;
  const auto is_wet = [&](Vec2 point) { return play.world().touching<Pond1>(point) != nullptr; };
  // Every y is tried, and the assertion stops at the first gap and prints it.
  for (int y = 400; y <= 1080; ++y) ASSERT_TRUE(is_wet({496, y})) << y;
  EXPECT_TRUE(is_wet({1919, 610}));
  for (const Vec2 dry : {Vec2(480, 270), Vec2(480, 0), Vec2(400, 520), Vec2(200, 570)}) {
    EXPECT_FALSE(is_wet(dry)) << dry.x << ' ' << dry.y;
  }
}

}  // namespace
}  // namespace radidode
