/*
 * Drives the store, backpack and stats panels of a running garden by pointer, then checks the game
 * state, the entities in the world and the last drawn picture. A case that needs another window,
 * clock, purse or backpack sets it in settings or the save before enter_garden. It then opens a
 * panel with use, which also waits out the slide, so later taps meet a panel at rest. Two helpers
 * read the picture: text_box finds a label and shape_around finds the tooltip that encloses it.
 */
#include <fmt/format.h>

#include "art/store.h"
#include "core/ui/style.h"
#include "core/ui/tutorial.h"
#include "creatures/egg.h"
#include "garden/goods/item.h"
#include "garden/plants/seed.h"
#include "garden/plants/starter_bush.h"
#include "garden/props/bush.h"
#include "services/bulletin/bulletin.h"
#include "store/store_controller.h"
#include "store/store_game.h"
#include "support/drawn.h"

namespace radidode {
namespace {

// These points are unscaled; a case that changes the window's height multiplies them by
// gui_scale() or fit_scale() before it presses there.
constexpr Vec2 kFirstStoreRow{80, 120};
constexpr Vec2 kLastBackpackRow{80, 400};
constexpr Vec2 kUpArrow{80, 40};
constexpr Vec2 kDownArrow{80, 505};

class Panels : public StoreGame {
 protected:
  // The two frames after the release let the game act on it before a case reads the state.
  void press_for(Vec2 point, int frames) {
    play->hold(point, frames);
    play->release();
    play->wait(2);
  }

  // Fills the save and not the living backpack, so it has to run before enter_garden. Names count
  // from 1: pack_fruit(9) ends with "No. 9".
  void pack_fruit(int count) {
    for (int i = 1; i <= count; ++i) {
      save.backpack.fruit_inventory.push_back(
          {{.name = "No. " + std::to_string(i)}, spr_Fruit_Blue});
    }
  }
};

TEST_F(Panels, OnlyOneIsOutAtATime) {
  enter_garden();
  use("Store");
  EXPECT_FALSE(play->shows("Whistle"));
  // The store now covers this spot, close to where EachExplainsItselfOnce taps to bring out the
  // backpack, so the press must not reach through.
  press_for({80, 180}, 30);
  EXPECT_FALSE(state().backpack_out);
  use("Close");
  use("Backpack");
  EXPECT_TRUE(state().backpack_out);
  EXPECT_FALSE(state().vout);
}

TEST_F(Panels, BuyingTakesAShortStillTapAndMoreThanThePrice) {
  enter_garden();
  use("Store");
  // Both sides of the limit are tried: a press of 16 frames buys nothing, nor does one that moves
  // 20 pixels, while 15 frames held still take the price of 15 and leave 485 of 500.
  press_for(kFirstStoreRow, 16);
  play->drag(kFirstStoreRow, kFirstStoreRow + Vec2(0, 20), 2);
  EXPECT_EQ(state().coins, 500);
  press_for(kFirstStoreRow, 15);
  EXPECT_EQ(state().coins, 485);

  // The purse must exceed the price. With exactly 15 coins the row of 15 is refused; with 16 it
  // sells and leaves 1.
  state().coins = 15;
  play->tap(kFirstStoreRow);
  EXPECT_EQ(state().coins, 15);
  state().coins = 16;
  play->tap(kFirstStoreRow);
  EXPECT_EQ(state().coins, 1);
}

TEST_F(Panels, TheTabsLeadToTheirSectionsAtAnyWindowSize) {
  settings.display = {1920, 1080};
  enter_garden();
  use("Store");
  for (const auto& [tab, first] : {std::pair{"Eggs", "A common egg."},
                                   {"Vitamins", "Speed Vitamin"},
                                   {"Fruit", "Basic Fruit"}}) {
    use(tab);
    // Resting the pointer on the first row brings up its tooltip, whose text tells which section
    // the tab led to.
    play->move(kFirstStoreRow * state().gui_scale());
    play->wait(1);
    EXPECT_TRUE(play->shows(first)) << tab;
  }
}

TEST_F(Panels, AVeryWideWindowStillHoldsThemWhole) {
  enter_garden();
  // The window changes after the garden is entered, so the panels have to follow a resize and not
  // merely start out at this size.
  play->host().window().resize_by_player({1500, 540});
  play->wait(5);
  use("Store");
  use("Eggs");
  play->move(kFirstStoreRow);
  play->wait(1);
  EXPECT_TRUE(play->shows("A common egg."));
  const Rect stats_button = where_drawn(*play, spr_stats_button);
  // where_drawn answers an empty rectangle for a sprite that was not drawn, so the width is
  // asserted before its centre is tapped.
  ASSERT_GT(stats_button.width(), 0);
  play->tap(stats_button.centre());
  EXPECT_TRUE(state().vsout);
}

TEST_F(Panels, TheStatsStayReadableInTheLowestPhoneWindow) {
  settings.platform = {System::android};
  settings.display = {1001, 333};
  enter_garden();
  play->tap(Vec2(state().gui_width - 32 * state().fit_scale(), 32 * state().fit_scale()));
  play->wait(30);
  ASSERT_TRUE(play->shows("Ntrl Child"));
  EXPECT_THAT(play->layout_faults(), testing::IsEmpty());
}

// Rows are bought by clicking their price. The three prices come to 4700, so 5300 of the 10000
// coins must remain; a row bought twice, or a neighbour bought instead, would upset that sum.
TEST_F(Panels, EachKindOfWareIsDeliveredAsItself) {
  settings.clock = {.year = 2027, .month = 3, .day = 11};  // A Thursday.
  save.progress.coins = 10000;
  enter_garden();
  use("Store");
  use("Eggs");
  use("1200");
  const Egg* egg = play->world().first<Egg>();
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->sprite, spr_Egg_Purple);
  EXPECT_EQ(egg->vcolor, (Color{236, 103, 236}));

  // Holding the arrow scrolls the list on to the seeds and hats, whose prices are clicked next.
  press_for(kDownArrow, 60);
  use("2500");
  ASSERT_NE(named<Seed>("Green Seed"), nullptr);
  EXPECT_EQ(named<Seed>("Green Seed")->type, spr_Fruit_Green);

  use("1000");
  const Item* hat = named<Item>("Heisen");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(std::tuple(hat->type, hat->number, hat->rarity), std::tuple(ItemType::hat, 3, 0));
  EXPECT_EQ(state().coins, 10000 - 1200 - 2500 - 1000);
}

/// Where the last frame drew a text that reads exactly so, in window pixels.
std::optional<Rect> text_box(const Picture& picture, std::string_view words) {
  for (const ShownText& text : picture.texts) {
    if (text.text == words) return Rect::around(text.centre, text.size);
  }
  return {};
}

/// The least of the plain shapes that hold the box: a tooltip, around its name.
std::optional<Rect> shape_around(const Picture& picture, Vec2 window, const Rect& box) {
  std::optional<Rect> least;
  for (const Rect& shape : plain_shapes(picture, window)) {
    // Both opposite corners must lie inside. A panel behind the tooltip may hold the name as well,
    // but it is wider, so the least width picks the tooltip.
    const bool holds = shape.contains(box.origin()) && shape.contains({box.right, box.bottom});
    if (holds && (!least || shape.width() < least->width())) least = shape;
  }
  return least;
}

TEST_F(Panels, ATooltipLeavesTheBalanceInSightInEveryWindow) {
  const Platform browser{.system = System::other, .in_browser = true};
  for (const Pixels display :
       {Pixels{960, 540}, Pixels{1920, 1080}, Pixels{3840, 2160}, Pixels{800, 480},
        Pixels{2400, 1080}, Pixels{3840, 1080}, Pixels{1080, 1920}, Pixels{844, 390},
        Pixels{915, 360}, Pixels{932, 340}, Pixels{1001, 333}}) {
    settings.display = display;
    // Windows lower than 480 pixels are played as in a browser: those 390, 360, 340 and 333 high.
    // The one of 800 by 480 is not.
    settings.platform = display.y < 480 ? browser : Platform{};
    enter_garden();
    use("Store");
    // Taps from the top of the first row down to its middle.
    for (const double height : {72, 84, 96, 120}) {
      SCOPED_TRACE(fmt::format("{}x{} at {}", display.x, display.y, height));
      play->tap(Vec2(kFirstStoreRow.x, height) * state().fit_scale());
      const Picture& picture = play->game().picture();
      const Vec2 window = state().gui_size();
      const std::vector<Rect> plates =
          where_drawn(picture, window, play->host().atlas(), spr_coin_plate);
      // The balance is looked up by the coins held now, because the tap just made may have bought
      // the row and changed the number on the plate.
      const std::optional<Rect> balance = text_box(picture, number_text(state().coins));
      const std::optional<Rect> name = text_box(picture, "Basic Fruit");
      ASSERT_EQ(plates.size(), 1U);
      ASSERT_TRUE(balance && name);
      const std::optional<Rect> tooltip = shape_around(picture, window, *name);
      ASSERT_TRUE(tooltip);
      EXPECT_FALSE(tooltip->overlaps(plates.front()));
      EXPECT_FALSE(tooltip->overlaps(*balance));
    }
  }
}

TEST_F(Panels, TheBackpackStopsAtItsLastRowHoweverLongItIs) {
  // No visitor is about then, for so many quick drags are double taps too.
  settings.clock = {.year = 2027, .month = 3, .day = 8, .hour = 22};
  pack_fruit(1001);
  save.backpack.item_inventory.push_back({{.name = "Cap"}, spr_hat_basic1});
  enter_garden();
  use("Backpack");
  press_for(kDownArrow, 60);
  EXPECT_TRUE(play->shows("No. 6"));
  // 260 drags of 400 pixels ask for 104000 pixels of scrolling, and the list has to stop by itself
  // with its last row in reach.
  for (int i = 0; i < 260; ++i) play->drag({200, 530}, {200, 130}, 2);

  use("Cap");
  // With the cap gone, "No. 1001" is the last row and must have moved to this same place. Taking
  // it out leaves 1000 of the 1001 fruit.
  play->tap(kLastBackpackRow);
  play->wait(2);
  EXPECT_NE(named<Item>("Cap"), nullptr);
  EXPECT_NE(named<Fruit>("No. 1001"), nullptr);
  EXPECT_EQ(backpack().fruit_inventory.size(), 1000);
}

TEST_F(Panels, ATapOnAnArrowSparesTheRowBehindIt) {
  pack_fruit(9);
  enter_garden();
  use("Backpack");
  // The list is scrolled first, so that there are rows above to slide behind the up arrow.
  press_for(kDownArrow, 30);
  play->tap(kUpArrow + Vec2(0, 15));
  play->wait(2);
  EXPECT_EQ(backpack().fruit_inventory.size(), 9);
}

TEST_F(Panels, TheDownArrowStaysFingerSizedInAShortWindow) {
  constexpr Pixels kShort{932, 340};
  constexpr double kFingertip = 40;
  settings.platform = {.system = System::other, .in_browser = true};
  settings.display = kShort;
  pack_fruit(9);
  enter_garden();
  use("Store");
  EXPECT_THAT(play->layout_faults(), testing::IsEmpty());
  use("Close");
  use("Backpack");

  // The backpack shares the arrow. Held a fingertip above the window's foot, it scrolls and
  // takes nothing out.
  const double scale = state().fit_scale();
  // The press lands at 340 - 40 = 300 pixels from the top, with only its x taken from the scaled
  // arrow.
  press_for({kDownArrow.x * scale, kShort.y - kFingertip}, 60);
  EXPECT_TRUE(play->shows("No. 6"));
  EXPECT_EQ(backpack().fruit_inventory.size(), 9);
}

TEST_F(Panels, OverlaysHoldThemBack) {
  for (const auto& [overlay, still_drawn] : {std::pair{Overlay::bulletin, true},
                                             {Overlay::keyboard, false},
                                             {Overlay::introduction, false},
                                             {Overlay::main_menu, false}}) {
    // Each round enters the garden anew, so neither an overlay nor a panel from the round before
    // is left over.
    enter_garden();
    use("Store");
    // The board covers the panels with its own backdrop; the others only hold them back.
    if (overlay == Overlay::bulletin) {
      open_bulletin(play->game(), BulletinMode::calendar);
    } else {
      play->world().spawn<OverlayEntity>({}, overlay);
    }
    play->wait(2);
    // Either tap would leave a trace if it got through: the row would take 15 coins, and the close
    // zone would clear vout.
    play->tap(kFirstStoreRow);
    play->tap(SidePanel::kCloseZone.centre());
    EXPECT_EQ(state().coins, 500);
    EXPECT_TRUE(state().vout);
    EXPECT_EQ(play->shows("Vitamins"), still_drawn);
  }
}

TEST_F(Panels, EachExplainsItselfOnce) {
  for (const Hint hint : {Hint::store, Hint::backpack, Hint::stats_panel}) {
    // The three hints are marked as not yet shown, so the first opening of each panel is due its
    // tutorial.
    options.shown(hint) = false;
  }
  enter_garden();
  // Answers how many pages the tutorial has that the button brought up, or 0 if none came. The
  // pages are counted before the overlay is closed, and the panel is shut afterwards so that the
  // next button is free to tap.
  const auto pages_after = [&](Vec2 button) {
    play->tap(button);
    const auto* tutorial = play->world().first<ShowTutorial>();
    const int pages = tutorial != nullptr ? tutorial->tutorial_totalmessages() : 0;
    play->game().close(Overlay::tutorial);
    play->wait(kSlide);
    if (state().side_panel_out()) use("Close");
    return pages;
  };
  EXPECT_EQ(pages_after({75, 60}), 6);
  // The second visit to the store finds its hint already shown, so no tutorial opens.
  EXPECT_EQ(pages_after({75, 60}), 0);
  EXPECT_EQ(pages_after({75, 180}), 5);
  EXPECT_EQ(pages_after(kStatsButton), 5);
}

TEST_F(Panels, PopupsStandWhileTheirTimerRunsAndThenClimbAway) {
  enter_garden();
  pip().vswim_update = pip().vfly_update = true;
  pip().update_timer = 30;
  // Measures how far the label stands above the creature; a larger answer means higher up, since
  // window y grows downwards.
  const auto height_of = [&](std::string_view label) {
    EXPECT_TRUE(play->shows(label));
    return play->window_position(pip()).y - where(label).y;
  };
  play->wait(1);
  const double resting = height_of("Agility");
  // 1 + 29 frames use up the timer of 30, and until then "Agility" keeps its height with "Jump" 60
  // above it. Ten frames later it has climbed more than 1000.
  play->wait(29);
  EXPECT_NEAR(height_of("Agility"), resting, 1);
  EXPECT_NEAR(height_of("Jump"), resting + 60, 1);
  play->wait(10);
  EXPECT_GT(height_of("Agility"), 1000);
}

TEST_F(Panels, AskBeforeACreatureIsSoldOrABorderBushIsCut) {
  enter_garden();
  // A plain bush asks nothing even when its menu is set straight to the yes_no page; the question
  // belongs to bush_wide.
  play->world().spawn<bush>({300, 300}).vazud_menu = MenuPage::yes_no;
  play->wait(1);
  EXPECT_FALSE(play->shows("Are you sure"));

  play->double_tap(play->window_position(play->world().spawn<bush_wide>({300, 400})));
  play->wait(30);
  use("Chop");
  EXPECT_TRUE(play->shows("cut down this bush?"));

  play->world().spawn<Deze>({200, 150});  // The last creature is not for sale.
  play->double_tap(play->window_position(pip()));
  play->wait(30);
  use("Sell");
  EXPECT_TRUE(play->shows("sell your slime?"));
}

TEST_F(Panels, AGardenWithNothingGrowingGetsAFreeSeed) {
  enter_garden();
  play->wait(31);
  EXPECT_FALSE(play->world().exists<Seed>());

  play->enter(Scene::DezeGarden);
  // The first wait of 31 frames shows that a garden with bushes gets no seed. After the same wait
  // without them there must be exactly one, not one for each frame.
  play->world().destroy_all<BG_Bush2>();
  play->wait(31);
  EXPECT_EQ(play->world().count<Seed>(), 1);
}

}  // namespace
}  // namespace radidode
