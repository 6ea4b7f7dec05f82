/*
 * Opens two first-time hints close together and checks that they take turns. Tapping the stats
 * button brings up the first; a tap on the corner icon then opens the minigame chooser, whose own
 * hint has to wait. Paging through the first hint to its end hands over the turn, if the chooser
 * is still there. Both tests run in the flat and in the solid view.
 */
#include "minigames/frame/chooser.h"
#include "scenes/pointing.h"
#include "store/stats_panel.h"

// One first-time hint shows at a time: another that would open waits for it to close.

namespace radidode {
namespace {

class Hints : public PointingGame, public testing::WithParamInterface<Screen> {
 protected:
  int count_of(std::string_view text) const {
    int found = 0;
    for (const ShownText& each : play->texts()) found += each.text == text ? 1 : 0;
    return found;
  }

  void turn_pages_to_the_end() {
    // The last page has Close in place of Next, which ends the loop. The waits let each page
    // change before the next look.
    while (shown("Next") != nullptr) {
      play->click("Next");
      play->wait(15);
    }
    play->click("Close");
    play->wait(15);
  }
};

INSTANTIATE_TEST_SUITE_P(, Hints,
                         testing::Values(Screen{View::flat, {960, 540}, Pointer::mouse},
                                         Screen{View::solid, {1920, 1080}, Pointer::mouse}));

TEST_P(Hints, TheChoosersHintWaitsForTheStatsHintAboveTheIcon) {
  enter(GetParam(), {Hint::stats_panel, Hint::minigames});
  play->tap(stats_button_area(state()).centre());
  play->wait(20);
  ASSERT_NE(shown("Welcome to your Vazud's stats menu!"), nullptr);

  // The part of the corner icon that shows below the hint's button.
  const Rect icon = play->world().first<GameRoom>()->icon_box();
  // Four pixels above the icon's lower edge, where the hint's button does not reach.
  const Vec2 below_next{icon.centre().x, icon.bottom - 4};
  ASSERT_FALSE(box_of(*shown("Next")).contains(below_next));
  play->tap(below_next);
  play->wait(20);
  EXPECT_TRUE(play->world().exists<GameSelect>()) << "the press still opens the chooser";
  // Each open hint of several pages would show its own Next, so one means a single hint.
  EXPECT_EQ(count_of("Next"), 1);
  EXPECT_EQ(shown("This is the minigames menu!"), nullptr);

  turn_pages_to_the_end();
  EXPECT_NE(shown("This is the minigames menu!"), nullptr);
  EXPECT_EQ(count_of("Next"), 1);
}

TEST_P(Hints, AHintWhoseSubjectHasGoneByItsTurnStaysUnseen) {
  enter(GetParam(), {Hint::stats_panel, Hint::minigames});
  play->tap(stats_button_area(state()).centre());
  play->wait(20);
  const Rect icon = play->world().first<GameRoom>()->icon_box();
  const Vec2 below_next{icon.centre().x, icon.bottom - 4};
  play->tap(below_next);
  play->wait(20);
  play->tap(below_next);  // Shuts the chooser again.
  play->wait(20);
  // The chooser must be gone before the first hint ends, or its hint would rightly open.
  ASSERT_FALSE(play->world().exists<GameSelect>());

  turn_pages_to_the_end();
  EXPECT_EQ(shown("This is the minigames menu!"), nullptr);
  // A hint that never appeared is not marked as shown.
  EXPECT_FALSE(state().shown(Hint::minigames));
}

}  // namespace
}  // namespace radidode
