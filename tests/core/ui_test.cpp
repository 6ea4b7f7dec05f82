#include "core/bare_game.h"
#include "core/ui/button.h"
#include "core/ui/sign_menu.h"
#include "core/ui/tutorial.h"

namespace radidode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSpot{480, 300};

/// Narrower than its signs.
struct Shrub : GameEntity, SignMenu {
  Shrub() : SignMenu(static_cast<GameEntity&>(*this)) { sprite = spr_Fruit_Basic; }

  void step() override { menu_step(); }
  void draw_front(DrawList& out) override { draw_menu(out); }
  std::vector<Sign> signs() const override { return {{Spot::top, "Chop"}}; }
  // Choosing the sign only opens the question; the shrub goes when that is answered with Yes.
  void chosen(Spot /*spot*/) override { ask_to_confirm(); }
  void confirmed() override { destroy(); }
};

/// A button as large as the window.
struct Underlay : GameEntity {
  void draw_gui(DrawList& out) override {
    // The click is noticed while the button is being drawn, so it is counted here and not in
    // step().
    if (button_clicked(*this, out, {.at = kSpot, .scale = 10})) ++clicks;
  }

  int clicks = 0;
};

class Ui : public BareGame {
 protected:
  Ui() { start(); }

  void double_tap_on(const GameEntity& thing) {
    // Keeps earlier taps from pairing up with the first of these two.
    wait(60);
    tap(thing.screen_position());
    tap(thing.screen_position());
  }
};

TEST_F(Ui, ASignMenuAnswersOnceOpenAndAsksBeforeItActsInEitherView) {
  for (int pass = 0; pass < 2; ++pass) {
    // A handle turns false once its entity is destroyed, which is checked below; a reference would
    // be left dangling.
    const Handle<Shrub> shrub = game->world.spawn<Shrub>(kSpot);
    double_tap_on(*shrub);
    click("Chop");
    EXPECT_EQ(shrub->vazud_menu, MenuPage::actions) << "it is still fading in";

    // No comes first, to show that a refusal leaves the shrub alone and that it can be asked
    // again.
    for (const char* answer : {"No", "Yes"}) {
      wait(20);
      if (shrub->menu_open == 0) double_tap_on(*shrub);
      wait(60);
      click("Chop");
      EXPECT_THAT(texts(), ElementsAre("Yes", "No"));
      wait(60);
      click(answer);
    }
    EXPECT_FALSE(shrub);
    // Switches between 2D and 3D for the next pass.
    key(Key::m);
  }
}

TEST_F(Ui, ASignMenuClosesWhenThePointerLeavesOrDoubleTapsElsewhere) {
  const auto& shrub = game->world.spawn<Shrub>(kSpot);
  double_tap_on(shrub);
  move(kSpot + Vec2(255, 0));
  wait(60);
  EXPECT_THAT(texts(), ElementsAre("Chop"));
  // The limit lies between the two moves: at 255 from the shrub the menu stays, at 256 it closes.
  move(kSpot + Vec2(256, 0));
  wait(15);
  EXPECT_THAT(texts(), IsEmpty());

  double_tap_on(shrub);
  wait(60);
  // 100 is well within the 256 at which distance closes the menu, so here it is the double tap
  // that does it.
  tap(kSpot + Vec2(0, 100));
  tap(kSpot + Vec2(0, 100));
  wait(15);
  EXPECT_THAT(texts(), IsEmpty());
}

bool always(const Game& /*game*/) { return true; }

TEST_F(Ui, AHintIsPagedOnceAndItsButtonShieldsWhatLiesBeneath) {
  static constexpr std::array<std::string_view, 2> kPages{"First", "Second"};
  const auto& underlay = game->world.spawn<Underlay>({});
  show_hint_once(*game, Hint::store, kPages, always);
  // The second request for the same hint must add nothing, or its pages would come again after
  // Close.
  show_hint_once(*game, Hint::store, kPages, always);
  wait(12);
  EXPECT_THAT(texts(), ElementsAre("First", "Next"));
  click("Next");
  wait(12);
  EXPECT_THAT(texts(), ElementsAre("Second", "Close"));
  click("Close");
  EXPECT_FALSE(game->is_open(Overlay::tutorial));
  EXPECT_EQ(underlay.clicks, 0);

  // The pointer still rests where Close was. With the hint gone, the same spot now reaches the
  // button beneath.
  tap(game->input.pointer());
  EXPECT_EQ(underlay.clicks, 1);
}

// A hint that would open over another waits for it to close; one whose subject has gone by then
// is dropped, still unseen, to be shown when that opens again.
TEST_F(Ui, OneHintShowsAtATime) {
  static constexpr std::array<std::string_view, 1> kFirst{"First"};
  static constexpr std::array<std::string_view, 1> kSecond{"Second"};
  static constexpr std::array<std::string_view, 1> kGone{"Gone"};
  game->state.vout = true;
  show_hint_once(*game, Hint::stats_panel, kFirst, always);
  show_hint_once(*game, Hint::store, kGone, [](const Game& now) { return now.state.vout; });
  show_hint_once(*game, Hint::minigames, kSecond, always);
  wait(12);
  EXPECT_THAT(texts(), ElementsAre("First", "Close"));
  // A waiting hint does not count as shown until it opens.
  EXPECT_FALSE(game->state.shown(Hint::minigames));

  // The condition of the waiting store hint now fails, so closing the first hint goes straight on
  // to the third.
  game->state.vout = false;
  click("Close");
  wait(12);
  EXPECT_THAT(texts(), ElementsAre("Second", "Close"));
  EXPECT_TRUE(game->state.shown(Hint::minigames));
  click("Close");
  wait(12);
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_FALSE(game->state.shown(Hint::store));
}

}  // namespace
}  // namespace radidode
