/*
 * Runs whole races and checks their length, the placings, the podium, what is saved and how
 * stamina and boosts affect speed. `EveryCourse` repeats one race for each entry of `kRaceFlags`
 * with a runner matched to its rivals, while the other tests use the `RaceDay` fixture with
 * extreme or chosen abilities.
 */
#include "minigames/race/podium.h"
#include "minigames/race/race_day.h"
#include "minigames/race/rival_racer.h"

namespace radidode {
namespace {

class EveryCourse : public RaceDay, public testing::WithParamInterface<RaceFlag> {
 protected:
  // Gives the runner the average of its rivals in each ability, so the time measured reflects the
  // course and not a strong or weak creature.
  void match_the_rivals() {
    for (const Ability& ability : kAbilities) {
      double sum = 0;
      for (const Racer& rival : play->world().all<MiniGame3_Race_Deze>()) {
        sum += rival.*ability.points;
      }
      runner().*ability.points = sum / play->world().count<MiniGame3_Race_Deze>();
    }
  }

  bool is_on_track(const Racer& racer) {
    const auto& cells = race().course().cells();
    return std::any_of(cells.begin(), cells.end(), [&racer](const TrackCell& cell) {
      return cell.area().contains(racer.position());
    });
  }
};

TEST_P(EveryCourse, TakesAMatchedCreature30To75SecondsWithAllLanesOnTheTrack) {
  open_garden(0, 0);
  enter_race(GetParam().course, GetParam().level);
  match_the_rivals();
  show_race(false);
  // Looks at the racers every 20 frames, and gives up at 6000 so that a stuck race can't loop for
  // ever.
  while (!race().race_over && race().tt < 6000) {
    play->wait(20);
    for (const Racer& racer : play->world().all<Racer>()) {
      ASSERT_TRUE(is_on_track(racer));
      // Until the race is over, a racer may hold a place only once it is past 0.94 of the path.
      ASSERT_TRUE(race().race_over || racer.place == 0 || racer.path_progress > 0.94);
    }
  }
  EXPECT_GT(runner().path_progress, 0.94);
  // Minutes and seconds are stored apart: 1 and 10 make 70 seconds, which is within the range.
  const double seconds =
      race().record().bestRaceTimeMinute * 60 + race().record().bestRaceTimeSecond;
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 75);
}

INSTANTIATE_TEST_SUITE_P(Race, EveryCourse, testing::ValuesIn(kRaceFlags),
                         [](const auto& race) { return std::string(race.param.key); });

TEST_F(RaceDay, AStrongCreatureWinsAtHardAndStandsOnTheFirstPodium) {
  open_garden(12000, 12000);
  enter_race(kSwimCourse, kHard);
  run_to_finish();
  EXPECT_TRUE(play->shows("You got 1st place!"));
  // The player holds first place, so the rivals must come in the world's order as 2, 3 and so on.
  int place = 1;
  for (const Racer& rival : play->world().all<MiniGame3_Race_Deze>()) {
    EXPECT_EQ(rival.place, ++place);
  }

  const RacePodium& podium = *play->world().first<MG3_R_1P>();
  // Counted from the frame that `run_to_finish` adds at its end: still hidden after 32 more, shown
  // on the next.
  play->wait(32);
  EXPECT_FALSE(podium.visible);
  play->wait(1);
  EXPECT_TRUE(podium.visible);
  EXPECT_TRUE(saved().garden.creatures[0].racedata_a_2);

  // The runner stands on the podium until the 300th frame after it appears, and that frame leads
  // back to the garden.
  play->wait(299);
  EXPECT_EQ(runner().position_3d(), podium.top());
  play->wait(1);
  EXPECT_TRUE(play->game().in_garden());
  EXPECT_EQ(saved().progress.best_time(kSwimCourse, kHard).bestRaceTimeMinute, 0);
}

TEST_F(RaceDay, AnUntrainedCreatureComesLastAtHard) {
  open_garden(30, 30);
  enter_race(kPowerCourse, kHard);
  run_to_finish();
  EXPECT_EQ(runner().place, 7);
  EXPECT_FALSE(play->shows("You got"));
  run_home();
  EXPECT_FALSE(saved().garden.creatures[0].racedata_a_4);
}

TEST_F(RaceDay, NobodyStirsOrPaysBeforeTheStartAndTheKeysLeaveTheViewAlone) {
  for (const double stamina : {0.0, 1000.0}) {
    open_garden(5500, stamina);
    enter_race(kRunCourse, kEasy);
    // A tap on the boost button during the countdown must cost no stamina.
    tap_boost();
    play->key_down(Key::left);
    run_to_frame(379);
    EXPECT_EQ(runner().position(), race().course().start());
    EXPECT_EQ(play->world().view.centre(), runner().position());
    EXPECT_EQ(runner().vstaminastat, stamina);
    for (const Racer& racer : play->world().all<Racer>()) EXPECT_FALSE(is_walk(racer.sprite));

    play->wait(2);
    EXPECT_TRUE(play->shows("---GO!---"));
    // With stamina the runner sets off at 2, without it at 1.
    EXPECT_EQ(runner().speed, stamina > 0 ? 2 : 1);
  }
}

TEST_F(RaceDay, ABoostLastsItsSpanAndOverspendingEndsInACrawl) {
  // 770 in all. Two boosts at 350 take 700, so the running itself must use up more than the other
  // 70 for the second boost to overspend.
  open_garden(3500, 80 * 4 + 350 + 100);
  enter_race(kSwimCourse, kEasy);
  runner().vrunstat = 0;
  run_to_frame(620);
  ASSERT_TRUE(is_stroke(runner().sprite));

  const double before = runner().vstaminastat;
  tap_boost();
  play->wait(36);
  // Measured 36 frames after the tap, the boost has cost exactly 350 and still holds the speed at
  // 2. After 60 frames the speed is down to about 1.64.
  EXPECT_EQ(runner().vstaminastat, before - 350);
  EXPECT_EQ(runner().speed, 2);
  play->wait(24);
  EXPECT_NEAR(runner().speed, 1.64, 0.005);

  tap_boost();
  play->wait(1);
  EXPECT_LT(runner().vstaminastat, 0);
  EXPECT_EQ(runner().speed, 1);
}

TEST_F(RaceDay, AbsurdAbilitiesStillReachTheLine) {
  // Values this large in either direction must not stall the race: it still has to finish within
  // the fixture's frame limit.
  for (const double points : {1e300, -1e300}) {
    open_garden(points, 1e300);
    enter_race(kPowerCourse, kEasy);
    run_to_finish();
  }
}

}  // namespace
}  // namespace radidode
