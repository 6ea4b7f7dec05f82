/*
 * Runs whole races and checks what they leave behind: the record and time on screen, the saved
 * flag and the prize toy. A race needs a garden opened first, then a course entered, then the run
 * to the finish, and stats or records are set between the last two steps.
 */
#include "garden/toys/toy.h"
#include "minigames/race/race_button.h"
#include "minigames/race/race_day.h"

namespace radidode {
namespace {

constexpr double kChampion = 60000;

TEST_F(RaceDay, AClockThatWrapsOrIsSetBackSetsNoRecord) {
  for (const double jump : {3600.0, -7200.0, -1.0}) {
    SCOPED_TRACE(jump);
    open_garden(kChampion, kChampion);
    enter_race(kRunCourse, kEasy);
    run_to_frame(500);
    // The clock moves amid the race, after 500 frames, so that start and finish are read from
    // clocks that disagree.
    play->host().set_clock(play->host().now().plus_seconds(jump));
    run_to_finish();
    EXPECT_TRUE(play->shows("Best: 59:59"));
    EXPECT_TRUE(play->shows("Time: 0:0"));
  }
}

TEST_F(RaceDay, OnlyABetterTimeReplacesTheRecord) {
  open_garden(kChampion, kChampion);
  for (const double seconds : {1.0, 30.0}) {
    enter_race(kRunCourse, kEasy);
    race().record() = {0, seconds};
    run_to_finish();
    // The run takes about three seconds, so it loses to a record of 1 and beats one of 30.
    EXPECT_TRUE(play->shows(seconds == 1 ? "Best: 0:01" : "Best: 0:03"));
  }
}

TEST_F(RaceDay, AWinnerThatNoRowHoldsLeavesNoFlag) {
  open_garden(0, 0);
  enter_race(kRunCourse, kEasy, 77);
  // The garden was opened with stats of 0, so the runner is made to win here.
  runner().vrunstat = runner().vstaminastat = kChampion;
  run_to_finish();
  play->wait(40);
  ASSERT_EQ(runner().place, 1);
  EXPECT_FALSE(saved().garden.creatures[0].racedata_b_1);
  EXPECT_EQ(play->files.contents["savefile.ini"].find("RaceData_B_10"), std::string::npos);
}

TEST_F(RaceDay, AWinOnThePowerCourseBringsItsPrize) {
  open_garden(kChampion, kChampion);
  EXPECT_FALSE(play->world().exists<Toy>());
  enter_race(kPowerCourse, kEasy);
  run_home();
  EXPECT_TRUE(play->world().exists<Ball>());
  EXPECT_FALSE(play->world().exists<TV>());
}

TEST_F(RaceDay, TheOldButtonNeedsACreatureAndRunsTheFirstCourseAtEasy) {
  for (const int creatures : {0, 1}) {
    open_garden(0, 0, creatures);
    play->world().spawn<MiniGame3_Select>({});
    play->wait(1);
    play->tap(Vec2(160, 30));
    EXPECT_EQ(play->game().in_garden(), creatures == 0);
  }
  EXPECT_EQ(&race().course(), &race_course(kRunCourse, kEasy));
}

}  // namespace
}  // namespace radidode
