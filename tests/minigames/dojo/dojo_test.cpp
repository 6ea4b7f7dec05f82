/*
 * Plays matches in the dojo from the board or straight from a prepared hand-off, and checks who
 * wins, which badge is saved and how rounds, pauses and falls behave. A test builds a save with a
 * fighter of chosen strength, enters the ring, presses the start button and then taps or sets
 * health and timers directly. Results are read from the fighters on the screen and from the save
 * file. The rules for damage and made-up opponents are tested without a game.
 */
#include <gmock/gmock.h>

#include "art/bulletin.h"
#include "core/save/save_format.h"
#include "minigames/at_the_board.h"
#include "minigames/dojo/match.h"
#include "minigames/dojo/opponent.h"
#include "minigames/dojo/player_fighter.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

using enum DojoChallenge;

constexpr int kEasy = 1, kHard = 3;
constexpr double kChampion = 9000;  // Points in every ability.

/// A garden in 2D whose last creature goes to the dojo.
class Dojo : public testing::Test {
 protected:
  // The other creatures are numbered by their slot, a whole number, so none of them can share this
  // one.
  static constexpr double kId = 4321.5;

  void open_garden(double points, int creatures = 1) {
    SaveData save = quiet_save();
    for (int slot = 1; slot <= creatures; ++slot) {
      Row<VazudRecord>& row = save.garden.creatures.emplace_back();
      row.name = slot == creatures ? "Chop" : "Idle";
      row.vnumber = slot == creatures ? kId : slot;
      for (const Ability& ability : kAbilities) row.*ability.points = points;
    }
    // Replaces the game of an earlier call, so a test can start several matches; references into
    // the old world end here.
    play.emplace(save);
  }

  void start_match(double points, DojoChallenge challenge, int level = kEasy) {
    open_garden(points);
    // Writes the whole hand-off that the board would otherwise fill in, before the scene is
    // entered. Fields not named here go back to their defaults.
    static_cast<HandOff&>(play->state()) = {
        .dojoWith = kId, .dojoLevel = level, .dojoChallenge = challenge};
    play->enter(Scene::rm_Dojo);
    begin();
  }

  void begin() {
    play->wait(1);
    play->click("Start Game!");
    play->wait(1);
  }

  void attack_to_the_end() {
    // The limit on taps ends a match that is never decided, and the checks after it then fail
    // instead of the test hanging.
    for (int taps = 0; taps < 2000 && !match().is_decided(); ++taps) play->click("Attack");
  }
  void go_home() {
    ASSERT_TRUE(play->wait_until([&] { return play->game().in_garden(); }, 181));
  }

  // Looked up anew at each call and dereferenced, so it needs a world in which a match is open.
  dojo_controller& match() { return *play->world().first<dojo_controller>(); }
  dojoVazud_A& player() { return *play->world().first<dojoVazud_A>(); }
  dojoVazud_B& opponent() { return *play->world().first<dojoVazud_B>(); }
  DojoBadges badges(int slot = 1) {
    // Read from the save file rather than the running game, so a badge counts only once it has
    // been written. Slots begin at 1.
    const SaveData save = read_save(play->files.contents["savefile.ini"], {}).content;
    return save.garden.creatures.at(slot - 1).dojoData;
  }
  static DojoBadges only(int badge) {
    DojoBadges earned{};
    earned.at(badge) = true;
    return earned;
  }

  std::optional<Playthrough> play;
};

TEST_F(Dojo, TheTwelfthCreatureIsEnteredAtTheBoardAndShowsTheDoctorItsBadge) {
  open_garden(kChampion, 12);
  choose(*play, BulletinMode::dojo, {"Medium", "Challenges", "Chop", "Survival"});
  ASSERT_EQ(play->game().scene(), Scene::rm_Dojo);
  begin();
  EXPECT_TRUE(play->shows("Chop"));
  attack_to_the_end();
  go_home();

  // Badges lie in threes, one three for each challenge and easy first in it. Number 4 is thus the
  // second of the second three: survival at medium.
  EXPECT_EQ(badges(12), only(4));
  EXPECT_EQ(badges(1), DojoBadges{});
  choose(*play, BulletinMode::doctor, {"Checkup", "Chop"});
  play->drag({700, 500}, {700, 100});
  EXPECT_TRUE(draws(*play, spr_badge_races_default, 0));
}

TEST_F(Dojo, EveryKindOfMatchCanBeWonAndLost) {
  for (const auto challenge : {tournament, survival, quick_shots, rejects, praised, timed, hunks}) {
    SCOPED_TRACE(static_cast<int>(challenge));
    start_match(kChampion, challenge);
    // The same tapping wins with full abilities at the easy level and loses with none at the hard
    // one.
    attack_to_the_end();
    play->wait(2);
    EXPECT_TRUE(play->shows("You've won!"));
    EXPECT_EQ(player().sprite, spr_cheer);
    play->key(Key::escape);  // Leaving early keeps the badge.
    EXPECT_EQ(badges(), only(3 * static_cast<int>(challenge)));

    start_match(0, challenge, kHard);
    attack_to_the_end();
    EXPECT_TRUE(play->shows("Better luck next time..."));
    go_home();
    EXPECT_EQ(badges(), DojoBadges{});
  }
}

TEST_F(Dojo, OnlySurvivalCarriesWoundsOnAndAQuickKnockoutLosesUnderTheRoundsBanner) {
  // The player goes into the next round with 40 health. The tournament fills it up to 100,
  // survival leaves it at 40.
  for (const auto& [challenge, health] : {std::pair{tournament, 100}, {survival, 40}}) {
    start_match(0, challenge);
    player().vHealth = 40;
    opponent().vHealth = 0;
    play->wait(1);
    EXPECT_TRUE(play->shows("Round 2!"));
    EXPECT_EQ(player().vHealth, health);
    EXPECT_NEAR(player().x, 288, 1);

    // When both fall in the same frame, the player has lost. This comes one frame into round 2, so
    // its banner is still up.
    player().vHealth = opponent().vHealth = 0;
    play->wait(1);
    EXPECT_GT(match().vLose, 0);
    std::vector<std::string> banners;
    for (const ShownText& each : play->texts()) {
      if (each.text.starts_with("Round") || each.text.starts_with("Better"))
        banners.push_back(each.text);
    }
    // The order counts too: the verdict comes before the round's banner in the list of shown
    // texts.
    EXPECT_THAT(banners, testing::ElementsAre("Better luck next time...", "Round 2!"));
  }
}

TEST_F(Dojo, APauseHoldsTheFightAndTheClockWhoseEndLoses) {
  start_match(0, timed);
  play->key(Key::escape);
  // The tuple holds copies, so it keeps the values from the start of the pause for the comparison
  // after twenty frames.
  const auto before = std::tuple{match().vTimer, player().eventTimer, opponent().x};
  play->wait(20);
  EXPECT_EQ(before, (std::tuple{match().vTimer, player().eventTimer, opponent().x}));
  EXPECT_FALSE(play->shows("Attack"));

  // The start button also ends a pause; with the timer at 2, the time then runs out within two
  // frames.
  play->click("Start Game!");
  match().vTimer = 2;
  play->wait(2);
  EXPECT_TRUE(play->shows("0s") && play->shows("Better luck"));
}

TEST_F(Dojo, AQueuedDodgeWaitsForTheClockAndCanCarryAFighterOffTheRing) {
  start_match(1500, tournament);
  play->click("Dodge");
  // The click only queues the move, so the fighter is still on the floor of the ring; the jump
  // comes within 81 frames and empties the queue.
  EXPECT_EQ(player().z, kRingHeight);
  ASSERT_TRUE(play->wait_until([&] { return player().z > kRingHeight; }, 81));
  EXPECT_EQ(player().eventToUse, FightMove::none);
  EXPECT_EQ(play->list("dojo_message").size(), 1U);

  // One unit beyond the left rim, where the fighter must lose health.
  player().x = kRingCentre.x - kRingRadius - 1;
  EXPECT_TRUE(play->wait_until([&] { return player().vHealth < Fighter::kFullHealth; }, 100));
}

TEST(DojoRules, StaminaDividesDamageInSteps) {
  EXPECT_DOUBLE_EQ(hit_damage(0, 0), 0.25);
  // 1500 points in the second argument halve the damage from 0.25 to 0.125, and a negative number
  // does not raise it.
  EXPECT_DOUBLE_EQ(hit_damage(0, 1500), 0.125);
  EXPECT_DOUBLE_EQ(hit_damage(2500, 1501), 0.25);
  EXPECT_DOUBLE_EQ(hit_damage(0, -1500), 0.25);
}

TEST(DojoRules, OpponentsSuitTheirBout) {
  // The fixed seed makes the fifty rounds repeat exactly.
  Random random(1);
  for (int i = 0; i < 50; ++i) {
    VazudRecord made;
    make_up_opponent(made, {tournament, kEasy, 1}, random);
    EXPECT_EQ(made.deze_type, Form::neutral);
    EXPECT_TRUE(made.vcolor == kWhite || made.vcolor == (Color{196, 255, 212}));
    EXPECT_NEAR(made.vpowerstat, 150, 50);

    // The same record is filled again for each bout, so the form must be overwritten and not left
    // neutral. The running ability has to fall between 600 and 1300.
    make_up_opponent(made, {rejects, kEasy, 2}, random);
    EXPECT_EQ(made.deze_type, Form::dark);
    EXPECT_NEAR(made.vrunstat, 950, 350);

    make_up_opponent(made, {hunks, kHard, 3}, random);
    EXPECT_NEAR(made.vstaminastat, 14500, 6000);
  }
}

}  // namespace
}  // namespace radidode
