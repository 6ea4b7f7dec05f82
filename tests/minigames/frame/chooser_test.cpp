/*
 * Checks the menu that leads from the garden to the arcade games and the contest boards.
 * `ArcadeVisit` opens it by the corner icon and presses its buttons, and the tests then look at
 * which scene, board or message results. Several tests press something that must not work, such as
 * a button behind an open board, and confirm that the garden is still the scene. The last test
 * repeats the layout and one press in windows of very different shapes.
 */
#include "minigames/frame/chooser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creatures/deze.h"
#include "services/bulletin/bulletin.h"
#include "support/arcade.h"

namespace radidode {
namespace {

constexpr std::string_view kNeedsWings = "Selected slime must have wings to play this game!";

TEST(Chooser, LeadsToEachArcadeGameAndBackInBothViews) {
  for (const View view : {View::flat, View::solid}) {
    ArcadeVisit play(view);
    for (const Scene minigame :
         {Scene::MiniGame1, Scene::MiniGame2, Scene::MiniGame3, Scene::MiniGame4}) {
      play.enter_game(minigame);
      EXPECT_TRUE(play.shows("Highscores:"));
      // Nothing has been played, so leaving straight away must add no coins.
      EXPECT_EQ(play.leave_and_expect_banked(), 0);
    }
  }
}

TEST(Chooser, OpensTheContestBoardsAndHidesBehindThem) {
  for (const auto& [contest, board] : {std::pair{Scene::RaceRoom, BulletinMode::race},
                                       std::pair{Scene::rm_Dojo, BulletinMode::dojo}}) {
    ArcadeVisit play;
    play.choose(contest);
    ASSERT_TRUE(play.world().exists<Bulletin>());
    EXPECT_EQ(play.world().first<Bulletin>()->type, board);

    // With the board open this press must do nothing. The same choice works once the board is
    // closed, which shows that the board was what blocked it.
    play.choose(Scene::MiniGame3);
    EXPECT_TRUE(play.game().in_garden());
    play.game().close(Overlay::bulletin);
    play.enter_game(Scene::MiniGame3);
  }
}

TEST(Chooser, FlyNeedsASelectedCreatureWithWings) {
  ArcadeVisit play;
  Deze& creature = *play.world().first<Deze>();
  // 1500 points are too few for wings and 1530 are enough, so the limit lies between them.
  creature.vflystat = 1500;
  play.choose(Scene::MiniGame2);
  EXPECT_TRUE(play.shows(kNeedsWings));
  play.wait(60);
  EXPECT_FALSE(play.shows(kNeedsWings));

  creature.vflystat = 1530;
  // Now the wings suffice but the creature isn't selected, and the same message must appear.
  // Selecting it is the only change before the game opens.
  creature.sss = false;
  play.choose(Scene::MiniGame2);
  ASSERT_TRUE(play.shows(kNeedsWings));

  creature.become_selected();
  play.enter_game(Scene::MiniGame2);
}

TEST(Chooser, TheIconTogglesItUnlessAMenuIsOpen) {
  ArcadeVisit play;
  play.tap_corner_icon();
  EXPECT_TRUE(play.world().exists<GameSelect>());
  EXPECT_TRUE(play.game().in_garden()) << "the release fell on buttons that were still sliding";
  play.tap_corner_icon();
  EXPECT_FALSE(play.world().exists<GameSelect>());

  // With the main menu open, the icon must not bring up the chooser.
  play.world().spawn<OverlayEntity>({}, Overlay::main_menu);
  play.tap_corner_icon();
  EXPECT_FALSE(play.world().exists<GameSelect>());
}

TEST(Chooser, HasNoButtonsWithoutACreatureOnTheLawn) {
  // This save has no creature on the lawn, so the press finds no button and the garden remains.
  ArcadeVisit play(View::flat, {}, quiet_save());
  play.choose(Scene::MiniGame3);
  EXPECT_TRUE(play.game().in_garden());
}

TEST(Chooser, IntroducesItselfOnceAndPagingLaunchesNothing) {
  ArcadeVisit play;
  // Marks the introduction as not yet seen, so that opening the menu shows it.
  play.state().shown(Hint::minigames) = false;
  play.tap_corner_icon();
  play.wait(12);
  EXPECT_TRUE(play.shows("This is the minigames menu!"));

  // "Next" covers the top of this button, and a corner of the icon.
  const Vec2 on_a_game = play.world().first<GameSelect>()->place_of(Scene::MiniGame1) - Vec2(0, 20);
  const Vec2 on_the_icon = play.state().gui_size() - 85 * play.state().gui_scale();
  // The points alternate between a game's button and the icon, both partly under "Next". Each tap
  // must reach the page and nothing beneath it, and the five of them lead to the page that offers
  // "Close".
  for (const Vec2 point : {on_a_game, on_the_icon, on_a_game, on_the_icon, on_a_game}) {
    play.tap(point);
  }
  play.wait(1);
  ASSERT_TRUE(play.shows("Close"));
  // The closing tap also lies over a game's button. It must neither start that game nor shut the
  // chooser.
  play.tap(on_a_game);
  play.wait(2);
  EXPECT_TRUE(play.game().in_garden());
  EXPECT_TRUE(play.world().exists<GameSelect>());

  play.come_back_after();
  play.tap_corner_icon();
  EXPECT_FALSE(play.game().is_open(Overlay::tutorial));
}

class ChooserInAnyWindow : public testing::TestWithParam<Pixels> {};

TEST_P(ChooserInAnyWindow, EveryButtonIsInsideAndTheDojoCanBeEntered) {
  // A phone's window fills its screen.
  ArcadeVisit play(View::flat, {.platform = {System::android}, .display = GetParam()});
  // If the window didn't take the requested size, the layout checks would pass for the wrong
  // shape.
  ASSERT_EQ(play.host().window().size(), GetParam());
  play.wait(90);  // The stats panel slides away at its own pace, which is slow in a large window.
  play.tap_corner_icon();
  play.wait(12);
  EXPECT_THAT(play.layout_faults(), testing::IsEmpty());

  play.choose(Scene::rm_Dojo);
  ASSERT_TRUE(play.world().exists<Bulletin>());
  EXPECT_EQ(play.world().first<Bulletin>()->type, BulletinMode::dojo);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChooserInAnyWindow,
                         testing::Values(Pixels{800, 480}, Pixels{2400, 1080}, Pixels{3840, 1080},
                                         Pixels{1080, 1920}));

}  // namespace
}  // namespace radidode
