/*
 * Plays the rock, paper, scissors booth from its start to the paid score, by taps, keys and the
 * text on screen. A Booth enters the scene and starts the game while it is built. The tests then
 * wait out the countdown, set the signs on tokens and cards, throw, and read the results from the
 * game state and the controller. Signs have to be set before the throw that they decide, and a
 * throw acts only once the countdown has ended.
 */
#include <gtest/gtest.h>

#include "minigames/rock_paper_scissors/controller.h"
#include "minigames/rock_paper_scissors/flip_effect.h"
#include "minigames/rock_paper_scissors/layout.h"
#include "minigames/rock_paper_scissors/pieces.h"
#include "minigames/rock_paper_scissors/spectator.h"
#include "support/arcade.h"

namespace radidode {
namespace {

constexpr int kMiddleLane = 1;

/// A game that has just been started.
class Booth : public ArcadeVisit {
 public:
  explicit Booth(View view = View::flat, const SaveData& save = arcade_save())
      : ArcadeVisit(view, {}, save) {
    enter_game(Scene::MiniGame1);
    start();
  }

  MiniGame3_Controller& controller() { return *world().first<MiniGame3_Controller>(); }
  int tokens() { return world().count<MiniGame2_Tri>(); }
  double clock() { return state().minigametimer; }

  // A failed ASSERT returns from this helper only, and the test that called it runs on.
  void wait_for_go() {
    ASSERT_TRUE(wait_until([this] { return shows("--Go!--"); }));
  }
  void throw_token(int lane) { tap(pixel_of(booth::kTokenPlaces.at(lane))); }

  // Reaches just the tokens and cards that exist at the call, so a test calls it shortly before it
  // throws.
  void show_signs(HandSign on_tokens, HandSign on_cards) {
    for (auto& token : world().all<MiniGame2_Tri>()) token.show(on_tokens);
    for (auto& card : world().all<MiniGame1_Blocks>()) card.show(on_cards);
  }

  /// Throws down the middle lane as a card comes round to it, and waits for the verdict.
  void hit_a_card() {
    const auto is_coming = [](const MiniGame1_Blocks& card) {
      // The narrow window of progress times the throw so that token and card meet in the lane.
      return card.is_on_path() && card.path_progress > 0.39 && card.path_progress < 0.41;
    };
    ASSERT_TRUE(wait_until([&] { return world().find<MiniGame1_Blocks>(is_coming) != nullptr; }));
    throw_token(kMiddleLane);
    // Twenty frames limit the flight, so that a throw that misses its card fails here.
    ASSERT_TRUE(wait_until([this] { return world().exists<MiniGame1_Yay>(); }, 20));
    wait(1);
  }
};

TEST(RockPaperScissors, AWholeGamePaysItsScoreInEitherView) {
  for (const View view : {View::flat, View::solid}) {
    Booth booth(view);
    booth.wait_for_go();
    // 1000 frames at 60 a second are 16.7 seconds, which the booth rounds to 17.
    EXPECT_TRUE(booth.shows("0:") && booth.shows("17"));
    booth.show_signs(HandSign::paper, HandSign::rock);
    booth.hit_a_card();

    booth.pause();
    const double clock = booth.clock();
    booth.wait(60);
    EXPECT_EQ(booth.clock(), clock);
    booth.start();

    // The clock began at 1000 frames and the win added 150, so 1300 are enough to run it out.
    ASSERT_TRUE(booth.wait_for_game_over(1300));
    EXPECT_EQ(booth.leave_and_expect_banked(), 5);
  }
}

TEST(RockPaperScissors, AVerdictChangesScoreClockAndPool) {
  struct Case {
    HandSign token;
    double score, frames;
    int pool;
  };
  // A throw takes one token from the pool of three and leaves two. A win or a tie gives one back,
  // which makes 3, and a loss takes one more, which makes 1.
  for (const Case& each : {Case{HandSign::paper, 5, 150, 3}, Case{HandSign::rock, 2, 50, 3},
                           Case{HandSign::scissors, 0, -100, 1}}) {
    Booth booth;
    booth.wait(130);
    booth.show_signs(each.token, HandSign::rock);
    // The clock counts down as the tick counts up, so their sum stands still while frames pass.
    // Only the verdict moves it, by 150 for a win, however many frames hit_a_card() takes.
    const auto deadline = [&] { return booth.clock() + booth.state().game_shader_tick; };
    const double before = deadline();
    booth.hit_a_card();
    EXPECT_EQ(booth.state().minigame1score, each.score);
    EXPECT_EQ(deadline() - before, each.frames);
    EXPECT_EQ(booth.controller().trianglecount, each.pool);
    // The pool is counted apart from the tokens on show: after a loss it is 1, yet three tokens
    // stand in the world.
    EXPECT_EQ(booth.tokens(), 3);

    booth.wait(50);
    EXPECT_EQ(booth.world().count<MiniGame1_Blocks>(), 4);
    booth.wait(200);
    EXPECT_FALSE(booth.world().exists<MiniGame1_Yay>());
  }
}

TEST(RockPaperScissors, AHeldTokenWaitsForTheCountdown) {
  Booth booth;
  // The press begins in the countdown and is held through it. It must neither throw early nor be
  // lost, so one token leaves at "Go!" without a second tap.
  booth.hold(booth.pixel_of(booth::kTokenPlaces[0]), 80);
  EXPECT_TRUE(booth.shows("--1--"));
  EXPECT_EQ(booth.controller().trianglecount, 3);
  booth.wait_for_go();
  EXPECT_EQ(booth.controller().trianglecount, 2);
}

TEST(RockPaperScissors, TheGameEndsWithTheLastToken) {
  Booth booth;
  booth.wait_for_go();
  // Scissors cannot win or tie against rock, so no throw brings a token back and three throws
  // empty the pool while the clock still has time.
  booth.show_signs(HandSign::scissors, HandSign::rock);
  for (int lane = 0; lane < 3; ++lane) booth.throw_token(lane);
  ASSERT_TRUE(booth.wait_for_game_over(60));
  EXPECT_GT(booth.clock(), 0);
}

TEST(RockPaperScissors, ThePausePanelStopsRestartsAndLeaves) {
  for (const View view : {View::flat, View::solid}) {
    Booth booth(view);
    booth.wait(200);
    booth.key(Key::p);
    const double clock = booth.clock();
    // This tap falls in the pause. The pool of 3 after the return to the game shows that it threw
    // nothing.
    booth.throw_token(kMiddleLane);
    // The answer is set before the click that asks the question. A no keeps the game paused with
    // its clock unmoved.
    booth.answer(false);
    booth.click("L - Leave - L");
    EXPECT_EQ(booth.clock(), clock);
    EXPECT_EQ(booth.tokens(), 0);

    booth.click("P - Unpause - P");
    EXPECT_LT(booth.clock(), clock);
    EXPECT_EQ(booth.controller().trianglecount, 3);

    booth.key(Key::p);
    booth.answer(true);
    booth.click("R - Retry - R");
    EXPECT_EQ(booth.clock(), 1000);
    booth.start();
    booth.answer(true);
    booth.key(Key::l);
    EXPECT_TRUE(booth.game().in_garden());
  }
}

TEST(RockPaperScissors, StartGameEndsAPPause) {
  Booth booth;
  booth.wait(200);
  booth.key(Key::p);
  EXPECT_TRUE(booth.shows("Paused!"));
  // Two pauses now lie over each other, the panel from the key and the overlay, and the one start
  // has to end both.
  booth.pause();
  booth.start();
  const double clock = booth.clock();
  booth.wait(10);
  EXPECT_FALSE(booth.shows("Paused!"));
  // Ten frames cost exactly ten on the clock, so neither pause still holds it.
  EXPECT_EQ(booth.clock(), clock - 10);
}

TEST(Spectator, IsTheSavedCreatureAndNeverStraysIntoALane) {
  SaveData save = arcade_save();
  save.garden.creatures[0].runlevel = save.garden.creatures[0].flylevel = 99;
  Booth booth(View::flat, save);
  // The spectator walks on during a pause, while the game clock cannot end the game within the
  // long wait below.
  booth.pause();
  const auto& spectator = *booth.world().first<MiniGame1_Vazud>();
  EXPECT_EQ(spectator.name, "Pip");

  const Vec2 start = spectator.position();
  const auto has_strayed = [&] { return !booth::kSpectatorRug.contains(spectator.position()); };
  EXPECT_FALSE(booth.wait_until(has_strayed, 10'000));
  // Guards the check above, which a spectator that stood still would pass as well.
  EXPECT_NE(spectator.position(), start);
}

TEST(Spectator, KeepsItsMoodWhenHungryAndClimbsByItsJumpPoints) {
  SaveData save = arcade_save();
  save.garden.creatures[0].flylevel = 99;
  save.garden.creatures[0].vflystat = 300'000;  // 600 frames of climb.
  save.garden.creatures[0].vbelly = 10;
  Booth booth(View::flat, save);
  auto& spectator = *booth.world().first<MiniGame1_Vazud>();
  spectator.laziness = 1e9;
  spectator.vmood = 50;
  booth.wait(100);
  EXPECT_EQ(spectator.vmood, 50);

  spectator.flying = true;
  double highest = 0;
  // 700 frames outlast the climb of 600, so the greatest height is kept instead of the last one.
  for (int i = 0; i < 700; ++i) {
    booth.wait(1);
    highest = std::max(highest, spectator.z);
  }
  EXPECT_GT(highest, 1000);
}

TEST(Spectator, CriesAndKeepsATokenThatTouchesIt) {
  Booth booth;
  auto& spectator = *booth.world().first<MiniGame1_Vazud>();
  // Its own walk stays out of the lanes, so the spectator is put on a token by hand.
  spectator.move_to(booth::kTokenPlaces[0]);
  booth.wait(1);
  EXPECT_EQ(spectator.sprite, spr_cry);
  booth.wait(60);
  // The touched token is not replaced, which leaves two of the three.
  EXPECT_EQ(booth.tokens(), 2);
}

TEST(RockPaperScissors, TheReleaseOfARetryStartsNothing) {
  ArcadeVisit booth;
  booth.enter_game(Scene::MiniGame1);
  // Answers the zero point if the text is not on screen, and the last match if it is there twice.
  const auto centre_of = [&booth](std::string_view text) {
    Vec2 centre{};
    for (const ShownText& shown : booth.texts()) {
      if (shown.text == text) centre = shown.centre;
    }
    return centre;
  };
  // Has to be read before the start, while the button is still on screen.
  const Vec2 start_button = centre_of("Start Game!");
  booth.start();
  booth.wait(200);
  booth.key(Key::p);
  booth.answer(true);
  // The retry line runs across the window, through where "Start Game!" comes back.
  const Vec2 on_both{start_button.x, centre_of("R - Retry - R").y};
  // The press triggers the retry and is still down when "Start Game!" appears under it. Letting go
  // there must not count as a click on the button, so the clock stays at its full 1000.
  booth.hold(on_both, 30);
  ASSERT_TRUE(booth.shows("Start Game!"));
  booth.release();
  booth.wait(10);
  EXPECT_TRUE(booth.game().is_open(Overlay::pause));
  EXPECT_EQ(booth.state().minigametimer, 1000);
}

}  // namespace
}  // namespace radidode
