/*
 * Checks the screens laid over a running game: start, pause, help and game over, along with how
 * the score is kept when the player leaves. `GameUnderWay` begins a round with a score set by
 * hand, and its tests pause, lose, reset or leave and then read the visible text, the coins and
 * the highscores. Small counting entities show which objects a pause stops. The parameterised
 * tests repeat the screens in many window shapes, looking for layout faults and for a race tip
 * that covers the boost button.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/race.h"
#include "minigames/frame/arcade_piece.h"
#include "minigames/frame/game_over.h"
#include "minigames/frame/help_texts.h"
#include "support/arcade.h"
#include "support/drawn.h"

namespace radidode {
namespace {

// Counts the steps it is given, so a count that stands still means the entity is frozen.
struct Ticker : GameEntity {
  int ticks = 0;
  void step() override { ++ticks; }
};

// Differs from `Ticker` only in being an `ArcadePiece`, so a difference between their counts comes
// from that alone.
struct TickingPiece : Ticker, ArcadePiece {};

/// In Slide, which leaves the score alone until a match is made, with 40 scored.
class GameUnderWay : public testing::Test {
 protected:
  // Takes the visit as an argument, so that a test can prepare further visits besides the
  // fixture's own.
  static void begin(ArcadeVisit& visit) {
    visit.enter_game(Scene::MiniGame4);
    visit.start();
    visit.state().minigame1score = 40;
  }

  // Sets the phase directly instead of playing to a loss, then allows two frames for the game-over
  // screen. A failed assertion here leaves only this helper, and the calling test runs on.
  static void lose(ArcadeVisit& visit) {
    visit.state().minigame_finished = ArcadePhase::over;
    ASSERT_TRUE(visit.wait_for_game_over(2));
  }

  void SetUp() override { begin(play); }

  ArcadeVisit play;
};

TEST_F(GameUnderWay, APauseFreezesOnlyThePiecesAndOnlyAfterFiveFrames) {
  const auto& piece = play.world().spawn<TickingPiece>({});
  const auto& bystander = play.world().spawn<Ticker>({});
  play.pause();
  play.wait(20);
  // The piece takes five steps after the pause is asked for and then none. The bystander passes 25
  // because it runs through the 20 frames here as well as those spent inside `pause()`.
  EXPECT_EQ(piece.ticks, 5);
  EXPECT_GT(bystander.ticks, 25);

  play.start();
  play.wait(10);
  EXPECT_TRUE(piece.is_active());
  EXPECT_FALSE(play.game().is_open(Overlay::pause));
}

TEST_F(GameUnderWay, HelpHidesThePauseScreenUntilItsLastPageIsClosed) {
  play.pause();
  play.click("Help!");
  play.wait(20);
  EXPECT_TRUE(play.shows("How to play Slide"));
  EXPECT_FALSE(play.shows("Start Game!"));
  // The help has six pages: five presses of "Next" reach the last, where "Close" takes over.
  for (int page = 1; page < 6; ++page) play.click("Next");
  play.wait(1);
  play.click("Close");
  play.wait(1);
  EXPECT_TRUE(play.shows("Start Game!"));
}

TEST_F(GameUnderWay, ResetStartsAfreshWithTheScoreInTheTable) {
  lose(play);
  // Losing a second time must not stack another game-over screen on the first.
  lose(play);
  EXPECT_EQ(play.world().count<Minigame_finished>(), 1);
  // The table still shows 0 here. The 40 appears in it after the reset, two checks further down.
  EXPECT_TRUE(play.shows("1. 0"));

  play.click("Reset Game");
  play.wait(1);
  EXPECT_TRUE(play.shows("Start Game!"));
  EXPECT_TRUE(play.shows("1. 40"));
  EXPECT_FALSE(play.shows("Game over!"));
  // The new round has scored nothing, so leaving it banks 0 and not the earlier 40.
  EXPECT_EQ(play.leave_and_expect_banked(), 0);
}

TEST_F(GameUnderWay, StartingOverTheGameOverScreenNeitherResetsNorResumes) {
  const auto& piece = play.world().spawn<TickingPiece>({});
  lose(play);
  play.wait(10);
  // Taken ten frames after the loss, when the freeze is complete, so a later step would show as a
  // difference.
  const int ticks = piece.ticks;
  // With the game over, pausing and starting must change nothing: the piece stays frozen, the
  // screen stays up and the 40 points are still there to bank.
  play.pause();
  play.start();
  play.wait(2);
  EXPECT_EQ(piece.ticks, ticks);
  EXPECT_TRUE(play.shows("Game over!"));
  EXPECT_FALSE(play.shows("Start Game!"));
  EXPECT_EQ(play.leave_and_expect_banked(), 40);
}

TEST_F(GameUnderWay, EveryRoadOutBanksTheScoreExactlyOnce) {
  const std::pair<const char*, std::function<void(ArcadeVisit&)>> roads[] = {
      {"Back", [](ArcadeVisit& visit) { visit.click("Back"); }},
      {"Escape", [](ArcadeVisit& visit) { visit.key(Key::escape); }},
      {"Backspace", [](ArcadeVisit& visit) { visit.key(Key::backspace); }},
      {"closing the window", [](ArcadeVisit& visit) { visit.quit(); }},
  };
  // Leaving ends the round, or even the whole session, so each road gets a visit of its own.
  for (const auto& [name, leave] : roads) {
    SCOPED_TRACE(name);
    ArcadeVisit visit;
    begin(visit);
    // Pausing twice before leaving gives the score several chances to be banked too often. If a
    // pause banked it as well, the coins would rise by more than 40.
    visit.pause();  // Escape saves.
    visit.start();
    visit.pause();
    leave(visit);
    // Closing the window ends the session, while the other roads lead to the garden.
    EXPECT_TRUE(visit.has_ended() || visit.game().in_garden());

    // Checking after a restart tests what was written to the save, not what was still in memory.
    // One entry of 40 in the table and 40 extra coins mean that the score counted once.
    visit.restart();
    EXPECT_EQ(visit.state().coins, Progress::kStartingCoins + 40);
    EXPECT_EQ(visit.state().minigamescore_4, HighscoreTable{40});
  }
}

TEST(StartOverlay, TheRaceOpensOnItsButtonsWithNoTableAndNoHintInTheWay) {
  Options options = seasoned_options(View::solid);
  // The hint is marked as not yet seen, the state in which it could get in the way of the buttons.
  options.shown(Hint::stats_panel) = false;
  Playthrough play(arcade_save(), options);
  play.enter(Scene::RaceRoom);
  play.wait(10);
  EXPECT_TRUE(play.shows("Start Game!"));
  EXPECT_FALSE(play.shows("Highscores:"));
}

class OverlaysInAnyWindow : public testing::TestWithParam<Pixels> {};

TEST_P(OverlaysInAnyWindow, StartPauseAndGameOverStayWholeInsideTheWindow) {
  for (const Scene minigame : {Scene::MiniGame1, Scene::RaceRoom}) {
    // A phone's window fills its screen.
    ArcadeVisit play(View::flat, {.platform = {System::android}, .display = GetParam()});
    ASSERT_EQ(play.host().window().size(), GetParam());
    play.wait(90);  // Until the stats panel has slid away from the chooser's icon.
    play.state().dojoWith = play.state().raceWith = 7;
    // The minigame is reached through the chooser, while the race scene is entered directly.
    minigame == Scene::MiniGame1 ? play.enter_game(minigame) : play.enter(minigame);
    play.wait(6);
    EXPECT_THAT(play.layout_faults(), testing::IsEmpty()) << "before the start";
    play.click("Help!");
    play.wait(20);
    EXPECT_THAT(play.layout_faults(), testing::IsEmpty()) << "on the help pages";
    // Closes the help without paging through it, since only its layout matters here.
    play.game().close(Overlay::tutorial);
    play.wait(1);
    play.start();
    play.pause();
    EXPECT_THAT(play.layout_faults(), testing::IsEmpty()) << "paused";
    // Only the minigame goes on to the game-over screen. The race is done after the pause.
    if (minigame != Scene::MiniGame1) continue;
    play.start();
    play.state().minigame_finished = ArcadePhase::over;
    ASSERT_TRUE(play.wait_for_game_over(2));
    EXPECT_THAT(play.layout_faults(), testing::IsEmpty()) << "over";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlaysInAnyWindow,
                         testing::Values(Pixels{800, 480}, Pixels{960, 540}, Pixels{2400, 1080},
                                         Pixels{3840, 1080}, Pixels{3840, 2160}, Pixels{1080, 1920},
                                         // A phone on its side, under a browser's bar.
                                         Pixels{844, 390}, Pixels{915, 360}, Pixels{932, 340},
                                         Pixels{1001, 333}));

class RaceTipInAnyWindow : public testing::TestWithParam<Pixels> {
 protected:
  /// The tip's words and the boost button, as the last frame drew them.
  void expect_apart() {
    const Picture& picture = play.game().picture();
    const std::vector<Rect> boosts =
        where_drawn(picture, play.state().gui_size(), play.host().atlas(), spr_race_boost);
    // Exactly one button must be drawn. This also makes `front()` below valid.
    ASSERT_EQ(boosts.size(), 1U);
    const auto tips = tutorial_text();
    const ShownText* tip = nullptr;
    // The tip is recognised by its words, whichever of the possible lines is showing. If none was
    // drawn, the pointer stays null and the next assertion stops the helper.
    for (const ShownText& text : picture.texts) {
      if (std::find(tips.begin(), tips.end(), text.text) != tips.end()) tip = &text;
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(Rect::around(tip->centre, tip->size).overlaps(boosts.front()));
  }

  // Windows less than 480 high run as a browser and the rest on the default platform: 844x390 is a
  // browser window, 960x540 is not.
  ArcadeVisit play{
      View::flat,
      {.platform =
           GetParam().y < 480 ? Platform{.system = System::other, .in_browser = true} : Platform{},
       .display = GetParam()}};
};

TEST_P(RaceTipInAnyWindow, LeavesTheBoostButtonClearAtTheStartAndInAPause) {
  play.state().raceWith = 7;
  play.enter(Scene::RaceRoom);
  // Through a whole swell of the tip.
  for (int frame = 0; frame < 200; frame += 20) {
    // Ten samples, 20 frames apart, catch the tip at different sizes, since its box may clear the
    // button when small and touch it when large.
    play.wait(20);
    SCOPED_TRACE(frame);
    expect_apart();
  }
  play.start();
  play.pause();
  expect_apart();
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaceTipInAnyWindow,
                         testing::Values(Pixels{800, 480}, Pixels{960, 540}, Pixels{1920, 1080},
                                         Pixels{2400, 1080}, Pixels{3840, 1080}, Pixels{3840, 2160},
                                         Pixels{1080, 1920}, Pixels{844, 390}, Pixels{915, 360},
                                         Pixels{932, 340}, Pixels{1001, 333}),
                         [](const testing::TestParamInfo<Pixels>& shape) {
                           // Names each case by its shape, such as 800x480, so a failure tells
                           // which window it was.
                           return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace radidode
