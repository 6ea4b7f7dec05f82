/*
 * Follows plants from seed to bush: rooting, bearing, shaking, chopping and selling by hand, then
 * growth and withering while the player is away. Age is held in v_time and counted in frames, so
 * tests set it directly to skip the waiting. Time away is made by moving the host's clock and
 * loading the save again, after which the plants catch up within the next frames. The last tests
 * pin down how that catching up counts the hours, also when the clocks change.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "art/props.h"
#include "creatures/deze.h"
#include "garden/goods/fruit.h"
#include "garden/plants/fruit_bush.h"
#include "garden/plants/growth.h"
#include "garden/plants/seed.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kBed{420, 330};  // Clear of the side buttons in 3D.

// A fruit counts as long as createdbybush is set; shaking it off the branch clears the flag,
// though the fruit itself stays in the world.
int hanging_fruit(const World& world) {
  int count = 0;
  for (const Fruit& fruit : world.all<Fruit>()) count += fruit.createdbybush ? 1 : 0;
  return count;
}

// The plant's place in the window is worked out after the first wait, so a view that moves in the
// meantime does not spoil the tap.
void choose(Playthrough& play, const Entity& plant, std::string_view sign) {
  play.wait(45);
  play.double_tap(play.window_position(plant));
  play.wait(45);
  play.click(sign);
}

class Plants : public testing::TestWithParam<View> {};

TEST_P(Plants, ASeedIsPlantedBearsFruitAndIsShakenAndChopped) {
  // An evening of an even day, on which no visitor walks in front of the bush.
  const HeadlessSettings evening{.clock = {.year = 2027, .month = 3, .day = 8, .hour = 20}};
  Playthrough play(quiet_save(evening), GetParam(), evening);
  Seed& seed = play.world().spawn<Seed>(kBed, *find_row(spr_seedbag, spr_Fruit_Pink));
  choose(play, seed, "Plant");
  // Planting lifts the age past the rooting age at once, with no growing in between.
  ASSERT_GT(seed.v_time, kRootingAge);

  play.come_back_after(2h);
  play.wait(120);
  ASSERT_EQ(hanging_fruit(play.world()), 3);
  // A second reload must neither lose the three fruits nor let the bush bear three more.
  play.come_back_after();
  ASSERT_EQ(hanging_fruit(play.world()), 3);
  // A handle, because the bush is chopped below and must then be seen to be gone.
  const Handle<FruitBush> grown = *play.world().first<FruitBush>();
  EXPECT_EQ(grown->lore, "From grows a pink bush.");
  const Fruit& fruit = *play.world().first<Fruit>();
  EXPECT_EQ(fruit.name, "Pink Fruit");

  choose(play, *grown, "Shake");
  play.wait(45);
  const Vec2 branch = play.window_position(fruit) - Vec2(0, 8);
  play.hold(branch);
  // Each step lasts one frame and changes sides, +6 then -6, so the fruit is jerked 12 pixels to
  // and fro until it comes loose.
  for (int i = 0; i < 100; ++i) play.glide(branch + Vec2(i % 2 == 0 ? 6 : -6, 0), 1);
  play.release();
  EXPECT_FALSE(fruit.createdbybush);

  const double coins = play.state().coins;
  choose(play, *grown, "Chop");
  play.wait(120);
  EXPECT_FALSE(grown);
  EXPECT_EQ(play.state().coins, coins + 750);
  EXPECT_EQ(hanging_fruit(play.world()), 0);
}

TEST_P(Plants, ASeedNeitherGrowsNorRootsInACrowd) {
  Playthrough play(quiet_save(), GetParam());
  // The neighbour is twice the rooting age and 60 to the right, so it stands as a rooted plant in
  // the way.
  play.world().spawn<Seed>(kBed + Vec2(60, 0)).v_time = 2 * kRootingAge;
  Seed& seed = play.world().spawn<Seed>(kBed);
  choose(play, seed, "Plant");
  EXPECT_TRUE(play.shows("Too close to other plants!"));
  EXPECT_LE(seed.v_time, 0);
}

TEST_P(Plants, ASeedNeitherGrowsNorRootsInWater) {
  Playthrough play(quiet_save(), GetParam());
  Seed& seed = play.world().spawn<Seed>({500, 430});
  choose(play, seed, "Plant");
  EXPECT_TRUE(play.shows("Cannot root in water."));
  // One frame of growth is allowed here, because a seed may grow once before it finds itself
  // afloat.
  EXPECT_LE(seed.v_time, 1);
}

TEST_P(Plants, TheStoreBuysASeedForHalfThePriceOfItsOwnKind) {
  Playthrough play(quiet_save(), GetParam());
  const CatalogueRow& row = *find_row(spr_seedbag, spr_Fruit_Pink);
  const Handle<Seed> seed = play.world().spawn<Seed>(kBed, row);
  const double coins = play.state().coins;
  play.hold(play.pixel_of(kBed));
  play.state().vout = true;
  // There is no release: the seed is sold as soon as it is carried over the open store.
  play.glide({60, 300});
  EXPECT_FALSE(seed);
  // The int drops a half coin, so a price of 25 would give 12.
  const int half_price = row.items_price / 2;
  EXPECT_EQ(play.state().coins, coins + half_price);
}

INSTANTIATE_TEST_SUITE_P(BothViews, Plants, testing::Values(View::flat, View::solid));

TEST(Growth, ASquareSeedEndsAsADecorativeBushAndTheStarterBushDropsItsFruit) {
  Playthrough play;
  Seed& seed = play.world().spawn<Seed>(kBed);
  seed.type = spr_bush_square;
  seed.v_time = kBushAge;
  // Long enough for the seed to turn into its bush and for the one fruit in the garden to come off
  // its branch.
  play.wait(2000);
  EXPECT_EQ(play.list("bush").size(), 1U);
  EXPECT_FALSE(play.world().exists<FruitBush>());
  ASSERT_EQ(play.world().count<Fruit>(), 1);
  EXPECT_EQ(hanging_fruit(play.world()), 0);
  EXPECT_GT(play.world().first<Fruit>()->hp, 20);
}

TEST(Growth, ABushThatGrewInTheRiverKeepsItsFruitOnTheBranch) {
  Playthrough play;
  play.world().spawn<Seed>({496, 500});
  play.come_back_after(24h);
  ASSERT_TRUE(play.wait_until([&] { return play.world().exists<FruitBush>(); }, 60));
  play.wait(1200);
  EXPECT_EQ(hanging_fruit(play.world()), 3);
  // Equal to the number still hanging, so no fruit has dropped into the water or been replaced by
  // a new one.
  EXPECT_EQ(play.world().count<Fruit>(), 3);
}

TEST(Absence, WithersASavedBushAfterAWeekButSparesWhatIsBoughtAfterwards) {
  // One minute on either side of seven days shows the limit itself. The seed is spawned after the
  // return, so the absence must not count against it.
  for (const auto absence : {7 * 24h - 1min, 7 * 24h + 1min}) {
    Playthrough play;
    play.world().spawn<FruitBush>({200, 200});
    play.come_back_after(absence);
    Seed& bought = play.world().spawn<Seed>(kBed);
    play.wait(60);
    const int survivors = absence < 7 * 24h ? 1 : 0;
    EXPECT_EQ(play.world().count<FruitBush>(), survivors);
    ASSERT_EQ(play.world().count<Seed>(), 1);

    // Growing the new seed up shows that the bush it becomes is spared as well, not just the seed.
    bought.v_time = kBushAge;
    play.wait(60);
    EXPECT_EQ(play.world().count<FruitBush>(), survivors + 1);
  }
}

/// The local clock of a zone with summer time, for as long as it lives.
class InZone {
 public:
  explicit InZone(const char* zone) {
    // The text is copied before setenv, which may invalidate the pointer that getenv gave.
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; the destructor has to do the same after putting it back.
    tzset();
  }
  // A copy would restore the zone a second time, perhaps in the middle of another test.
  InZone(const InZone&) = delete;
  InZone& operator=(const InZone&) = delete;
  ~InZone() {
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  // Empty means that TZ was not set at all, in which case the destructor removes it instead of
  // setting an empty text.
  std::optional<std::string> before_;
};

// Gives the moment as days since the Unix epoch with the time as a fraction, so noon on 2 January
// 1970 becomes 1.5. No time zone enters into it.
DateTime universal(std::chrono::sys_seconds moment) {
  return {static_cast<double>(moment.time_since_epoch().count()) / (24 * 60 * 60)};
}

TEST(Absence, AChangeOfTheClocksGrowsASeedNoMoreThanTheHoursBegunAway) {
  using std::chrono::sys_days;
  using namespace std::chrono;
  const InZone berlin("Europe/Berlin");
  // The moments are in universal time, each followed by twenty real minutes. In October 00:50 is
  // 02:50 in Berlin and 01:10 is 02:10, so the local clock runs back 40 minutes; in March it leaps
  // from 01:50 to 03:10, which is 80.
  const struct {
    const char* what;
    sys_seconds left;
  } cases[] = {
      {"02:50 summer time, back at 02:10 winter time", sys_days{2026y / 10 / 25} + 50min},
      {"01:50 winter time, back at 03:10 summer time", sys_days{2027y / 3 / 28} + 50min},
      {"23:50, back at 00:10", sys_days{2027y / 1 / 9} + 22h + 50min},
  };
  for (const auto& each : cases) {
    SaveData save = quiet_save();
    save.progress.lastLoginDate = universal(each.left);
    // Afloat, a seed does not grow by itself, so it shows just what it caught up.
    Row<SeedRecord>& seed = save.garden.seeds.emplace_back();
    seed.x = 300;
    seed.y = 800;
    Row<VazudRecord>& courier = save.garden.creatures.emplace_back();
    courier.job = Job::mail_courier;
    courier.vflystat = courier.vstaminastat = 3000;
    PreparedFiles prepared(save, seasoned_options(View::flat));
    Driver play(prepared.files);
    play.host().set_clock(universal(each.left + 20min));
    play.game().close(Overlay::main_menu);
    play.wait(1);
    play.world().first<Seed>()->v_time = 0;  // It grew once before it found itself afloat.
    // The age was just set to 0 and the seed is afloat, so whatever it shows after these frames is
    // the catching up alone: one hour, even where the local clock moved by 80 minutes or ran
    // backwards.
    play.wait(60);

    ASSERT_EQ(play.world().count<Seed>(), 1) << each.what;
    EXPECT_EQ(play.world().first<Seed>()->v_time, kFramesPerHour) << each.what;
    EXPECT_FALSE(play.world().exists<FruitBush>()) << each.what;
    EXPECT_EQ(play.state().coins, 501) << each.what;  // Twenty minutes of courier's pay.
  }
}

TEST(Absence, CountsForASeedInDaysOrClockHoursOrClockMinutes) {
  const DateTime left =
      DateTime::from_local({.year = 2027, .month = 1, .day = 9, .hour = 23, .minute = 50});
  // Starting at 23:50, five minutes stay within the clock hour and count as they are. Twenty reach
  // 00:10, a new hour, and count as 60. 1430 minutes, ten short of a day, count in full, while
  // 3000 are cut to two whole days, 2880. A clock set back counts nothing.
  const std::pair<double, double> minutes_away_and_counted[] = {
      {5, 5}, {20, 60}, {1430, 1430}, {3000, 2880}, {-5, 0}, {-3000, 0}};
  for (const auto& [away, counted] : minutes_away_and_counted) {
    EXPECT_EQ(seed_catch_up(left, left.plus_seconds(60 * away)), counted * kFramesPerMinute)
        << away;
  }
}

}  // namespace
}  // namespace radidode
