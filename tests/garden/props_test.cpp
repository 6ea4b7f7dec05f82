/*
 * Handles the fixed things of the garden the way a player does, with double taps, signs and a
 * question to confirm, and checks bushes, paving tiles, grass and statue faces. The helpers leave
 * pauses around a double tap, and a sign is clicked only after its menu has been opened. Reloads
 * in between show that what was laid, chopped or sown is also what was saved. Coins are compared
 * with the sum before the deed, so a payment made twice would show.
 */
#include "art/props.h"

#include <gtest/gtest.h>

#include "core/hand/hand.h"
#include "core/ui/style.h"
#include "garden/goods/fruit.h"
#include "garden/props/bush.h"
#include "garden/props/grass.h"
#include "garden/props/paving_tile.h"
#include "garden/props/statue.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

void open_menu(Playthrough& play, Vec2 pixel) {
  play.wait(30);
  play.double_tap(pixel);
  play.wait(30);
}

void choose_and_confirm(Playthrough& play, std::string_view sign) {
  play.click(sign);
  play.wait(30);
  play.click("Yes");
}

/// A tile's bag, bought and carried over that cell.
ground_object& carry_bag_to(Playthrough& play, Vec2 cell) {
  // The bag starts at {480, 270} and is dragged to the cell. It is not yet laid there: that takes
  // a double tap, which is left to the caller.
  auto& tile = play.world().spawn<ground_object>({480, 270});
  tile.sprite = spr_decoration_dirt;
  play.drag(play.pixel_of(tile.position()), play.pixel_of(cell));
  return tile;
}

class Props : public testing::TestWithParam<View> {};
INSTANTIATE_TEST_SUITE_P(BothViews, Props, testing::Values(View::flat, View::solid));

TEST_P(Props, AChoppedBushPaysOnceAndStaysGone) {
  Playthrough play(quiet_save(), GetParam());
  // Counted before the extra bush is spawned, so after the chop and the reload the number must be
  // back at this value.
  const int border = play.world().count<bush_tall>();
  const double coins = play.state().coins;
  open_menu(play, play.window_position(play.world().spawn<bush_tall>({400, 250})));
  choose_and_confirm(play, "Chop");
  play.come_back_after();
  EXPECT_EQ(play.state().coins, coins + 50);
  EXPECT_EQ(play.world().count<bush_tall>(), border);
}

TEST_P(Props, SignsAndTheirQuestionStayWholeInTheWindowAndOffTheSideButtons) {
  constexpr Rect kSideButtons{0, 16, 150, 348};
  constexpr std::string_view kQuestion = "Are you sure you want to cut down this bush?";
  struct Case {
    Vec2 pixel;  ///< Of the window, over the bush's foot, and clear of the side buttons.
    bool wide;
  };
  // The spots press the signs against the left edge, the right edge, the top and the upper right
  // corner in turn.
  for (const Case& each : {Case{{20, 420}, false}, Case{{945, 250}, false}, Case{{480, 60}, true},
                           Case{{940, 60}, true}}) {
    Playthrough play(quiet_save(), GetParam());
    play.move(each.pixel);
    play.wait(2);
    // The hand is moved to the pixel and asked where it is in the garden, which gives the bush's
    // foot for either view.
    const Vec2 place = hand_of(play.game()).position();
    const DrawList measuring(play.host().atlas());
    // A shown text is known by its centre alone, so its box is measured again in the font of the
    // signs. A text that is not shown records a failure and gives an empty box, and the test goes
    // on.
    const auto extent = [&](std::string_view text) {
      for (const ShownText& shown : play.texts()) {
        if (shown.text == text) {
          return Rect::around(shown.centre, measuring.measure(text, {.font = font_timers}));
        }
      }
      ADD_FAILURE() << text << " is not shown";
      return Rect{};
    };
    const auto expect_whole = [&](std::string_view text) {
      const Rect box = extent(text);
      // With two opposite corners inside the area, the whole box is inside.
      EXPECT_TRUE(play.state().gui_area().contains(box.origin()) &&
                  play.state().gui_area().contains({box.right, box.bottom}))
          << text << " at " << box.left << ", " << box.top << " for " << each.pixel.x;
      EXPECT_FALSE(box.overlaps(kSideButtons)) << text << " for " << each.pixel.x;
    };
    const auto bushes = [&] {
      return play.world().count<bush_wide>() + play.world().count<bush_tall>();
    };
    // Alone, so that one double tap opens one menu.
    for (Entity& hedge : play.world().all<bush_tall>()) hedge.destroy();
    for (Entity& hedge : play.world().all<bush_wide>()) hedge.destroy();
    // The cast gives both branches a common type; without it the two bush classes could not stand
    // in one conditional.
    Entity& bush = each.wide ? static_cast<Entity&>(play.world().spawn<bush_wide>(place))
                             : play.world().spawn<bush_tall>(place);
    const int before = bushes();
    open_menu(play, play.window_position(bush));
    expect_whole("Chop");
    play.click("Chop");
    play.wait(30);
    for (const std::string_view text :
         {std::string_view("Yes"), std::string_view("No"), kQuestion}) {
      expect_whole(text);
    }
    play.click("Yes");
    EXPECT_EQ(bushes(), before - 1) << "the Yes that shows answers, for " << each.pixel.x;
  }
}

TEST_P(Props, TilesAreLaidEdgeToEdgeAndDestroyedOneByOne) {
  Playthrough play(quiet_save(), GetParam());
  // Brings a bag to the cell and double taps it there. Whether it was laid is read from placed,
  // since an occupied cell leaves it a bag.
  const auto lay_at = [&](Vec2 cell) -> ground_object& {
    ground_object& tile = carry_bag_to(play, cell);
    open_menu(play, play.pixel_of(cell));
    return tile;
  };
  EXPECT_TRUE(lay_at({294, 294}).placed);
  EXPECT_TRUE(lay_at({392, 294}).placed);
  ground_object& surplus = lay_at({392, 294});
  EXPECT_FALSE(surplus.placed);
  // The third bag found its cell taken. It is removed here so that the reload and the final count
  // see just the two laid tiles.
  surplus.destroy();

  play.come_back_after();
  const double coins = play.state().coins;
  open_menu(play, play.pixel_of({392, 294}));
  choose_and_confirm(play, "Destroy");
  EXPECT_EQ(play.state().coins, coins + 50);
  ASSERT_EQ(play.world().count<ground_object>(), 1);
  EXPECT_EQ(play.world().first<ground_object>()->position(), Vec2(294, 294));
}

// One double tap fixes one tile, and the hand is free for the next press.
TEST_P(Props, ADoubleTapFixesTheNearestBagAndFreesTheHand) {
  Playthrough play(quiet_save(), GetParam());
  ground_object& near = carry_bag_to(play, {294, 294});
  play.wait(30);
  ground_object& far = carry_bag_to(play, {392, 294});
  play.wait(30);
  // The tap is 6 away from the near bag and 92 from the far one.
  play.double_tap(play.pixel_of({300, 294}));
  play.wait(2);
  EXPECT_TRUE(near.placed);
  EXPECT_FALSE(far.placed);

  Fruit& fruit = play.world().spawn<Fruit>({620, 300});
  play.wait(60);
  // The fruit can be taken only if the double tap has not left the hand holding or waiting for
  // something.
  play.hold(play.window_position(fruit), 20);
  EXPECT_TRUE(fruit.select());
  play.release();
}

TEST(Grass, NeedsAFirstTuftLeavesTheWaterAndStopsAt49) {
  Playthrough play;
  const auto sow_for_long = [&] {
    // The calls follow each other without a frame in between, so the tufts are sown by seed_grass
    // alone.
    for (int i = 0; i < 1'000'000; ++i) seed_grass(play.game());
    return play.world().count<Grass>();
  };
  // Grass spreads from grass: in a garden without a tuft, even a million calls sow nothing.
  EXPECT_EQ(sow_for_long(), 0);
  const Grass& tuft = play.world().spawn<Grass>({500, 420});
  play.wait(1);
  EXPECT_NE(tuft.position(), Vec2(500, 420));
  // The first tuft is one of the 49.
  EXPECT_EQ(sow_for_long(), 49);
  play.come_back_after();
  EXPECT_EQ(play.world().count<Grass>(), 49);
}

TEST(Statue, EachFaceBeginsAtItsMood) {
  // Each bound belongs to the better mood: 70 is excited, 50 happy and 20 worried. The values just
  // below show that the mood is not rounded, since 69.5 would otherwise become 70.
  const std::pair<double, Sprite> cases[] = {{70, spr_stone_excited}, {69.5, spr_stone_happy},
                                             {50, spr_stone_happy},   {49.9, spr_stone_worried},
                                             {20, spr_stone_worried}, {19.9, spr_stone_mad}};
  for (const auto& [mood, face] : cases) EXPECT_EQ(statue_face(mood), face) << mood;
}

}  // namespace
}  // namespace radidode
