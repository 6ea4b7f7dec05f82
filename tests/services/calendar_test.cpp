/*
 * Drives the calendar bulletin in a simulated garden: opening it from the billboard, closing it,
 * pointing at days and dragging it by the weekday row. Tests set save, settings and options before
 * arrive, which pins the clock and enters the garden with them. Results are read from the texts on
 * screen, found by where and shows, or from the world's first Bulletin.
 */
#include "services/bulletin/billboard.h"
#include "services/garden_visit.h"

namespace radidode {
namespace {

using Calendar = GardenVisit;

TEST_F(Calendar, TheBillboardOpensItUnlessTheStoreIsOut) {
  options.shown(Hint::bulletin) = false;
  arrive();
  const Vec2 board = play->window_position(*play->world().first<Billboard>()) - Vec2(0, 60);
  play->state().vout = true;
  play->double_tap(board);
  EXPECT_EQ(bulletin(), nullptr);

  play->state().vout = false;
  play->wait(60);
  play->double_tap(board);
  play->wait(2);
  ASSERT_NE(bulletin(), nullptr);
  EXPECT_TRUE(play->game().is_open(Overlay::tutorial));
}

TEST_F(Calendar, CloseWaitsOutTheMenuDelay) {
  arrive();
  // Opens the board directly, because open would already wait out kMenuDelay. The first Close
  // comes one step in and is ignored; choose then waits the delay, so the second one counts.
  open_bulletin(play->game(), BulletinMode::calendar);
  play->wait(1);
  choose({"Close"});
  EXPECT_NE(bulletin(), nullptr);
  choose({"Close"});
  EXPECT_EQ(bulletin(), nullptr);
}

TEST_F(Calendar, ListsTodaysEventsAndThoseOfTheDayPointedAt) {
  save.progress.installDate = DateTime::from_local({2020, 1, 20, 12});
  save.progress.upgradeRight = true;
  save.progress.upgradeRightDate = DateTime::from_local({2025, 12, 31, 23});
  arrive({2027, 1, 1, 10});  // A Friday, so the month needs six rows.
  open(BulletinMode::calendar);
  EXPECT_GT(where("New Construction!").y, 0);
  EXPECT_GT(where("New Years!").y, where("New Construction!").y);
  EXPECT_NEAR(where("1").x, where("F").x, 0.01);
  // The 1st is a Friday and the 31st a Sunday, which puts it in the sixth row, five rows of 32
  // below the first.
  EXPECT_NEAR(where("31").y - where("1").y, 5 * 32, 0.01);
  EXPECT_FALSE(play->shows("Game First Installed"));

  play->move(where("20"));
  play->wait(2);
  EXPECT_TRUE(play->shows("Game First Installed"));
}

TEST_F(Calendar, AFingerScrubsAcrossTheDaysButPicksUpTheCalendarOnlyByItsWeekdays) {
  save.progress.installDate = DateTime::from_local({2020, 3, 20, 12});
  settings.platform = {System::android};
  arrive();
  open(BulletinMode::calendar);
  const Vec2 weekdays = where("W");

  play->hold(where("19"), 4);
  EXPECT_FALSE(play->shows("Game First Installed"));
  play->glide(where("20"), 4);
  EXPECT_TRUE(play->shows("Game First Installed"));
  play->glide(where("21"), 4);
  EXPECT_FALSE(play->shows("Game First Installed"));
  // The press began on a day, so ending it over the weekdays must not move the calendar.
  play->glide(weekdays + Vec2(40, 0), 6);
  play->release();
  play->wait(2);
  EXPECT_EQ(where("W"), weekdays);

  play->drag(weekdays, weekdays - Vec2(200, 100));
  play->wait(2);
  EXPECT_NEAR(distance_between(where("W"), weekdays - Vec2(200, 100)), 0, 0.01);
}

TEST_F(Calendar, StaysWhereItWasDraggedEvenAfterARestart) {
  arrive();
  open(BulletinMode::calendar);
  // Letting go of a drag over Close must not choose it.
  play->drag(where("W"), where("Close"));
  play->wait(2);
  ASSERT_NE(bulletin(), nullptr);
  play->drag(where("W"), {5, 5});
  play->wait(2);
  EXPECT_NEAR(where("W").x, 256, 0.01);

  play->come_back_after();
  open(BulletinMode::calendar);
  EXPECT_NEAR(distance_between(where("W"), {256, 96}), 0, 0.01);
}

TEST_F(Calendar, LoveGrowsFasterOnValentinesDay) {
  add_creature("Romeo");
  // Each call arrives afresh at 22:00 and measures its own gain over ten steps, so the subtraction
  // leaves only what the date adds.
  const auto love_on = [this](int day) {
    arrive({2027, 2, day, 22});
    const double before = first_creature().vlove;
    play->wait(10);
    return first_creature().vlove - before;
  };
  EXPECT_NEAR(love_on(14) - love_on(13), 20, 1);
}

}  // namespace
}  // namespace radidode
