#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/save/save_format.h"
#include "creatures/deze.h"
#include "garden/goods/fruit.h"
#include "garden/plants/fruit_bush.h"
#include "garden/plants/growth.h"
#include "garden/plants/seed.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

constexpr LocalTime kNow{.year = 2027, .month = 3, .day = 9, .hour = 10};
constexpr double kDay = 24 * 60 * 60;
const HeadlessSettings kSettings{.clock = kNow};

/// Left just now: a courier who earns 104 GP a day, a seed afloat, which grows only by what it
/// catches up, and a fruit bush with nothing hanging yet.
SaveData working_garden() {
  SaveData save = quiet_save(kSettings);
  Row<VazudRecord>& courier = save.garden.creatures.emplace_back();
  courier.x = 420;
  courier.y = 260;
  courier.job = Job::mail_courier;
  courier.vflystat = courier.vstaminastat = 3000;
  Row<SeedRecord>& seed = save.garden.seeds.emplace_back();
  seed.x = 300;
  seed.y = 800;
  Row<FruitBushRecord>& bush = save.garden.fruit_bushes.emplace_back();
  bush.x = 700;
  bush.y = 150;
  return save;
}

/// The message counts down from the whole credit, from the frame that it appears in.
bool credit_appears(Driver& play, int gp) {
  const std::string text = fmt::format("+{} GP!", gp);
  return play.wait_until([&] { return play.shows(text); }, 30);
}

void run_for(Driver& play, double seconds) {
  play.host().set_clock(play.host().now().plus_seconds(seconds));
}

TEST(TimeAway, AClockSetBackAndRightAgainPaysGrowsAndWithersNothingTwice) {
  enum class Way { restarted, hidden, played_on };
  for (const double days : {2, 10}) {
    for (const Way way : {Way::restarted, Way::hidden, Way::played_on}) {
      SCOPED_TRACE(fmt::format("{} days back, way {}", days, static_cast<int>(way)));
      Playthrough play(working_garden(), View::flat, kSettings);
      const DateTime right = play.host().now();
      if (way == Way::restarted) {
        play.come_back_after(std::chrono::minutes(static_cast<int>(-days * 24 * 60)));
      } else {
        run_for(play, -days * kDay);
      }
      play.wait(2 * 60 * 60);  // Two minutes of play on that clock.

      // Right again, half a minute after the last of the play.
      const DateTime right_again = right.plus_seconds(150);
      if (way == Way::played_on) {
        play.host().set_clock(right_again);
        play.wait(60);
        EXPECT_LT(play.world().first<Seed>()->v_time, kFramesPerMinute);
        play.come_back_after();
      } else {
        way == Way::restarted ? play.quit() : play.game().suspend();
        play.host().set_clock(right_again);
        play.restart();
        play.game().close(Overlay::main_menu);
        play.wait(60);
      }

      EXPECT_EQ(play.state().coins, Progress::kStartingCoins);
      EXPECT_FALSE(play.shows("while you were away"));
      ASSERT_EQ(play.world().count<Seed>(), 1);
      EXPECT_LT(play.world().first<Seed>()->v_time, kFramesPerMinute);
      EXPECT_EQ(play.world().count<FruitBush>(), 1);
    }
  }
}

TEST(TimeAway, ALoginFarAheadOfTheClockIsAWrongClockAndTheNextAbsenceCountsFromNow) {
  const DateTime now = DateTime::from_local(kNow);
  const struct {
    DateTime login;
    int paid_for_two_days;
  } cases[] = {
      {now.plus_seconds(60 * 60), 203},  // Daylight saving, or a clock set back for an hour.
      {now.plus_seconds(kDay), 104},
      {now.plus_seconds(20 * kDay), 0},
      {now.plus_seconds(40 * kDay), 207},
      {DateTime::from_local({.year = 9999, .month = 12, .day = 31}), 207},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} days ahead", each.login.days - now.days));
    SaveData save = working_garden();
    save.progress.lastLoginDate = each.login;
    Playthrough play(save, View::flat, kSettings);
    play.wait(30);
    EXPECT_EQ(play.state().coins, Progress::kStartingCoins);

    play.come_back_after(std::chrono::hours(48));
    EXPECT_EQ(play.state().coins, Progress::kStartingCoins + each.paid_for_two_days);
    EXPECT_EQ(play.shows("while you were away"), each.paid_for_two_days > 0);
  }
}

TEST(TimeAway, ADayWithoutFramesPaysGrowsAndShowsOnceAsAtAStart) {
  Playthrough play(working_garden(), View::flat, kSettings);
  ASSERT_EQ(play.world().count<Fruit>(), 0);
  play.game().suspend();  // A hidden page saves, then gets no frames.
  run_for(play, kDay);
  EXPECT_TRUE(credit_appears(play, 104));
  EXPECT_EQ(play.state().coins, 604);
  // The seed caught up a day and became a bush; the old bush's bank fills its three branches.
  EXPECT_EQ(play.world().count<Seed>(), 0);
  EXPECT_EQ(play.world().count<FruitBush>(), 2);
  ASSERT_TRUE(play.wait_until([&] { return play.world().count<Fruit>() >= 3; }, 120));

  play.wait(10 * 60);
  play.come_back_after();
  play.wait(60);
  EXPECT_EQ(play.state().coins, 604);
  EXPECT_FALSE(play.shows("while you were away"));
}

TEST(TimeAway, BehindTheTitleMenuEachAbsenceIsPaidAndItsMessageWaitsEvenForTheNextRun) {
  SaveData save = working_garden();
  save.progress.lastLoginDate = DateTime::from_local(kNow).plus_seconds(-kDay);
  PreparedFiles prepared(save, seasoned_options(View::flat));

  // A machine asleep with the menu up: the day before and the day asleep are two absences.
  Driver play(prepared.files, kSettings);
  play.wait(60);
  run_for(play, kDay);
  play.wait(60);
  EXPECT_FALSE(play.shows("while you were away"));
  play.game().close(Overlay::main_menu);
  EXPECT_TRUE(credit_appears(play, 208));
  EXPECT_EQ(play.state().coins, 708);
  play.quit();

  // A page hidden behind the menu and then reloaded: paid at the hiding, shown after the reload.
  run_for(play, kDay);
  play.restart();
  play.wait(60);
  play.game().suspend();
  play.restart();
  play.wait(60);
  EXPECT_FALSE(play.shows("while you were away"));
  play.game().close(Overlay::main_menu);
  EXPECT_TRUE(credit_appears(play, 104));
  EXPECT_EQ(play.state().coins, 812);
  play.wait(600);
  play.quit();
  play.restart();
  play.game().close(Overlay::main_menu);
  play.wait(15);
  EXPECT_FALSE(play.shows("while you were away"));
}

TEST(TimeAway, ASaveCutShortKeepsEveryWholeCreatureAndACopyOfWhatWasThere) {
  SaveData save = quiet_save(kSettings);
  for (int row = 1; row <= 20; ++row) {
    Row<VazudRecord>& creature = save.garden.creatures.emplace_back();
    creature.x = 100 + 30 * row;
    creature.y = 260;
    creature.vnumber = row;
  }
  const std::string whole = write_save(save);
  const std::size_t thirteenth_id = whole.find("\nDezeNumber13=") + 1;
  const std::size_t cuts[] = {
      whole.size() / 2,
      whole.find('\n', thirteenth_id) - 1,  // Amid the last line of a row: "DezeNumber13=1".
      whole.find('\n', thirteenth_id) + 1,
  };
  for (const std::size_t cut : cuts) {
    const std::string text = whole.substr(0, cut);
    int whole_rows = 0;
    for (int row = 1; row <= 20; ++row) {
      whole_rows += text.find(fmt::format("\nDezeNumber{0}={0}\n", row)) != std::string::npos;
    }
    ASSERT_GT(whole_rows, 5) << cut;

    PreparedFiles prepared(SaveData{}, seasoned_options(View::flat));
    prepared.files.contents["savefile.ini"] = text;
    Driver play(prepared.files, kSettings);
    play.wait(3);
    EXPECT_EQ(play.world().count<Deze>(), whole_rows) << cut;
    for (const Deze& each : play.world().all<Deze>()) {
      EXPECT_LE(each.vnumber, whole_rows) << cut;
    }
    EXPECT_EQ(prepared.files.contents["savefile.ini.damaged"], text) << cut;
  }
}

}  // namespace
}  // namespace radidode
