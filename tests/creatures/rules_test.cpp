/*
 * Checks the creature rules as plain functions over records: a test fills in a VazudRecord, calls
 * a rule and compares the fields or the value that comes back. The tests share no state. Where a
 * rule depends on chance, a Random with a fixed seed is passed in, so that repeated runs see the
 * same draws and counts can be held to narrow bounds.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "art/goods.h"
#include "creatures/evolution.h"
#include "creatures/fruit_effects.h"
#include "creatures/growth.h"
#include "creatures/heredity.h"
#include "creatures/names.h"
#include "engine/random.h"

namespace radidode {
namespace {

using namespace std::chrono_literals;

TEST(Growth, OnlyProgressAbove100IsALevelAndPointsGoOnAtTheTop) {
  VazudRecord creature;
  creature.vswim = 100;
  creature.vrun = 160;
  creature.vrunstatlevel = 3;
  creature.vfly = 101;
  creature.flylevel = 110;
  creature.vpower = -12;

  // Two abilities rise: running at 160 and flying at 101. Swimming at exactly 100 does not, and
  // flying still earns its points although level 110 stays where it is.
  EXPECT_EQ(level_up_abilities(creature), 2);
  clamp_record(creature);
  EXPECT_EQ(creature.swimlevel, 0);
  EXPECT_EQ(creature.runlevel, 1);
  // The surplus is not carried over: 160 leaves 0, not 60.
  EXPECT_EQ(creature.vrun, 0);
  EXPECT_EQ(creature.vrunstat, 230);
  EXPECT_EQ(creature.flylevel, 110);
  EXPECT_EQ(creature.vflystat, 200);
  EXPECT_EQ(creature.vpower, 0);
}

TEST(Jobs, PayFollowsTheJobsOwnAbilityUpToAStaminaCap) {
  struct Case {
    Job job;
    Ability skill;
    double points, stamina;
    std::chrono::minutes away;
    double pay;
  };
  for (const Case& each : std::initializer_list<Case>{
           {Job::mail_courier, kFly, 2400, 3000, 24h, 83.2},
           {Job::truck_loader, kPower, 3000, 3000, 47h, 203},
           {Job::sailor, kSwim, 3000, 3000, 20min, 1},
           {Job::thief, kRun, 9000, 3000, 24h, 208},
           {Job::thief, kRun, 3000, 600, 24h, 100},
           {Job::thief, kRun, 9000, 9000, 2400h, 1000},
           {Job::thief, kSwim, 3000, 3000, 24h, 0},
           {Job::thief, kRun, -3000, 3000, 24h, 0},
           {Job::thief, kRun, 3000, 3000, -24h, 0},
           {Job::none, kRun, 3000, 3000, 24h, 0},
           {Job{77}, kRun, 3000, 3000, 24h, 0},
       }) {
    VazudRecord worker;
    worker.job = each.job;
    // The member pointer in the row picks the ability that gets the points, so the thief given
    // swimming points earns 0.
    worker.*each.skill.points = each.points;
    worker.vstaminastat = each.stamina;
    // The tolerance only absorbs binary rounding; 83.2 shows that pay keeps its fraction.
    EXPECT_NEAR(job_pay(worker, each.away), each.pay, 1e-9) << each.points << " " << each.pay;
  }
}

TEST(Evolution, TheFirstRuleThatHoldsDecides) {
  struct Case {
    double run, swim, fly, power;
    Evolution kind;
  };
  for (const Case& each : std::initializer_list<Case>{
           {20, 10, 8, 12, Evolution::run},
           {0, 6, 0, 0, Evolution::swim},
           {0, 0, 0, 6, Evolution::power},
           {0, 0, 6, 0, Evolution::fly},
           {20, 20, 5, 5, Evolution::run_swim},
           {20, 5, 20, 5, Evolution::run_fly},
           {20, 5, 5, 20, Evolution::run_power},
           {5, 20, 20, 5, Evolution::swim_fly},
           {5, 20, 5, 20, Evolution::swim_power},
           {5, 5, 20, 20, Evolution::fly_power},
           {5, 0, 0, 0, Evolution::normal},
       }) {
    VazudRecord child;
    child.runlevel = each.run;
    child.swimlevel = each.swim;
    child.flylevel = each.fly;
    child.powerlevel = each.power;
    // A lone level of 5 is too low and a lone 6 is enough. With 20, 10, 8 and 12 running wins
    // alone, while a second 20 makes a pair.
    EXPECT_EQ(evolution_of(child).kind, each.kind) << static_cast<int>(each.kind);
  }
}

TEST(Evolution, TintsRaisesAGradeAndSettlesTheForm) {
  VazudRecord child;
  child.vcolor = kBlack;
  child.staminalevel = 20;
  child.vstaminastatlevel = 4;
  child.vdata = 100;
  chooseev(child);
  EXPECT_EQ(child.deze_evl, Evolution::normal);
  EXPECT_EQ(child.vcolor, Color::rgb(64, 64, 64));
  EXPECT_EQ(child.vstaminastatlevel, 5);
  EXPECT_EQ(child.deze_type, Form::neutral);

  // Reusing the same child shows that a second call adds no further grade, while the form is
  // settled afresh from vdata.
  child.vdata = -101;
  chooseev(child);
  EXPECT_EQ(child.vstaminastatlevel, 5);
  EXPECT_EQ(child.deze_type, Form::dark);
}

TEST(Heredity, AnEggTakesAfterItsParentsGiveOrTakeAMutation) {
  constexpr int kEggs = 9000;
  VazudRecord parent;
  parent.vrunstatlevel = 5;
  parent.vcolor = {100, 100, 100};
  Random random(1);
  std::map<double, int> run_grades;
  std::set<double> swim_grades;
  int same_color = 0;
  for (int i = 0; i < kEggs; ++i) {
    EggRecord egg;
    createegg(egg, parent, parent, random);
    ++run_grades[egg.vrunstatlevel];
    swim_grades.insert(egg.vswimstatlevel);
    if (egg.vcolor == parent.vcolor) ++same_color;
  }
  // Has to come before the lookups below, because operator[] would add a missing grade and so
  // spoil the count. One egg in nine drops a grade and one in nine gains one, so about 7000 keep
  // 5.
  EXPECT_EQ(run_grades.size(), 3U);
  EXPECT_NEAR(run_grades[4], 1000, 120);
  EXPECT_NEAR(run_grades[6], 1000, 120);
  // Parents at grade 0 never pass on -1.
  EXPECT_THAT(swim_grades, testing::ElementsAre(0, 1));
  // Half the eggs keep the colour outright, the others with a chance of 5 in 7 cubed: 0.5 + 0.5 *
  // 0.364 is about 0.682.
  EXPECT_NEAR(1.0 * same_color / kEggs, 0.5 + 0.5 * 125 / 343, 0.02);
}

TEST(FruitEffects, OnlyAPortionThatChangesSeveralValuesHoldsTheBarsUp) {
  VazudRecord eater;
  StatUpdates updates;
  eat_portion(spr_Drive_Fly, eater, updates);
  EXPECT_TRUE(updates.vfly_update);
  EXPECT_EQ(updates.update_timer, 0);

  eat_portion(spr_Fruit_Heart, eater, updates);
  // The same updates object goes in again, so the flag left by the first portion has to be
  // cleared.
  EXPECT_FALSE(updates.vfly_update);
  EXPECT_EQ(updates.vupdate, 3);
  EXPECT_EQ(updates.update_timer, 300);
  EXPECT_EQ(eater.vlove, 2500);
}

TEST(Names, EveryNameComesUpAndFitsThePanels) {
  Random random(1);
  std::set<std::string_view> names;
  // The set keeps bare views, so the names must live in storage that outlasts each call.
  for (int i = 0; i < 5000; ++i) names.insert(random_creature_name(random));
  EXPECT_EQ(names.size(), 120U);
  for (const std::string_view name : names) {
    EXPECT_THAT(std::string(name), testing::MatchesRegex("[A-Za-z0-9 ]{2,18}"));
  }
}

}  // namespace
}  // namespace radidode
