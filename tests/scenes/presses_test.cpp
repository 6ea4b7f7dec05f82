/*
 * Plays the garden through simulated mouse, finger and key input and checks that a press acts on
 * what it landed on and leaves alone whatever lies beneath, beside or behind it. The shared
 * fixture adds a second creature and a few helpers, and the parameterized fixtures derive from it
 * to repeat a test across views, window sizes, overlays or kinds of press. Saved data, options and
 * settings are changed before the garden is entered, and things are spawned after. Results are
 * read from open overlays, menu and selection state, coins and the view, with waits in frames
 * between input and check. Spawned things are mostly held by handles, which test false once the
 * thing is gone.
 */
#include "art/chooser.h"
#include "art/store.h"
#include "core/ui/tutorial.h"
#include "garden/plants/seed.h"
#include "garden/props/bush.h"
#include "minigames/frame/chooser.h"
#include "services/bulletin/bulletin.h"
#include "services/keyboard/keyboard.h"
#include "services/menus/introduction.h"
#include "services/npcs/visitors.h"
#include "store/stats_panel.h"
#include "store/store_game.h"
#include "support/drawn.h"

// A press belongs to what it went down on, and to nothing beneath or beside it.

namespace radidode {
namespace {

// Frames to wait after a double tap before a menu's entries are clicked or its opening is judged.
constexpr int kMenuOpening = 45;

class Presses : public StoreGame {
 protected:
  // Runs before the test body, so Bo is already recorded when enter_garden() builds the garden,
  // and a test can look him up by name.
  Presses() {
    Row<VazudRecord>& bo = add_creature("Bo");
    bo.x = 300;
    bo.y = 420;
  }

  // Goes by menu_open, not by how many menus exist, because a closed menu stays in the world with
  // a value of 0.
  int open_menus() {
    int open = 0;
    for (const SignMenu& menu : play->world().all<SignMenu>()) open += menu.menu_open > 0 ? 1 : 0;
    return open;
  }

  // Aims at where the thing shows at the moment of the call, so the garden must be entered and the
  // thing in sight with nothing over it. On return the entries can be clicked.
  void open_menu_of(const Entity& thing) {
    play->double_tap(play->window_position(thing));
    play->wait(kMenuOpening);
  }

  // Needs an entered garden and the 30 coins that the button labelled "30" takes. The store is
  // closed again on return, so a caller that wants to drop something on it must reopen it.
  Fruit& buy_orange_fruit() {
    use("Store");
    play->click("30");
    play->wait(180);
    use("Close");
    return *named<Fruit>("Orange Fruit");
  }
};

// Pip stands under the panel and a seed lies under the button, so a press that leaked through
// would pick one of them up. The short click covers the store, the long hold the backpack.
TEST_F(Presses, ATapOnAPanelActsOnThePanelAloneHoweverLongItLasts) {
  save.garden.creatures[0].x = kOnPanel.x;
  save.garden.creatures[0].y = kOnPanel.y;
  enter_garden();
  use("Store");
  // The label's window point serves directly as a ground point, which relies on the two coinciding
  // in this view.
  const Handle<Seed> seed = play->world().spawn<Seed>(where("30"));
  play->wait(120);
  const double coins = state().coins;
  play->click("30");
  play->wait(5);
  ASSERT_TRUE(seed);
  EXPECT_FALSE(seed->select());
  EXPECT_EQ(state().coins, coins - 30);

  use("Close");
  use("Backpack");
  // Ninety frames is well beyond the 40 that lift a creature in AHoldStillCarriesACreature, so Pip
  // staying put is not a matter of too short a press.
  play->hold(kOnPanel, 90);
  play->release();
  play->wait(5);
  EXPECT_TRUE(backpack().vazud_inventory.empty());
  EXPECT_NE(named<Deze>("Pip"), nullptr);
}

// The tap on the icon and the one on the race button follow closely enough to pass for a double
// tap. The hedge is put under the button between them, so its menu would start to open if they
// were paired.
TEST_F(Presses, QuickTapsOnTheChooserAreNoDoubleTapOnTheHedgeBeneath) {
  enter_garden();
  play->wait(30);
  play->tap(where_drawn(*play, spr_games_icon).centre());
  play->wait(6);
  const Vec2 race_button = play->world().first<GameSelect>()->place_of(Scene::RaceRoom);
  const Handle<bush_tall> hedge = play->world().spawn<bush_tall>(race_button);
  play->tap(race_button);
  play->wait(2);
  EXPECT_TRUE(play->game().is_open(Overlay::bulletin));
  EXPECT_EQ(hedge->menu_open, 0);
}

// Sell and Yes are clicked three frames apart. Pip being gone shows that the second click was
// taken as the answer, and the normal hand mode that the pair had no further effect.
TEST_F(Presses, AQuickYesToASaleIsThatAnswerAndNoDoubleTap) {
  enter_garden();
  play->wait(30);
  open_menu_of(pip());
  play->click("Sell");
  play->wait(3);
  play->click("Yes");
  play->wait(5);
  EXPECT_EQ(named<Deze>("Pip"), nullptr);
  EXPECT_EQ(play->game().presses.control_touch_scheme(), HandMode::normal);
}

TEST_F(Presses, ADoubleTapOpensOnlyTheMenuDrawnOnTop) {
  enter_garden();
  const Vec2 spot{500, 200};
  play->world().spawn<bush_tall>(spot);
  play->world().spawn<bush_tall>(spot + Vec2(24, 0));
  // Lowest on the lawn, it is drawn over the other two, though they stand nearer the point.
  const Handle<bush_tall> on_top = play->world().spawn<bush_tall>(spot + Vec2(48, 4));
  play->wait(30);
  // The tap lands at x 530, 6 pixels from the second hedge and about 18 from on_top, so picking
  // the nearest foot would open the wrong menu.
  play->double_tap(spot + Vec2(30, 0));
  play->wait(kMenuOpening);
  EXPECT_EQ(open_menus(), 1);
  EXPECT_GT(on_top->menu_open, 0);
}

// One point lies on both Chop and the Yes that follows it. The first tap must bring up the
// question and the second answer it, so the hedge is gone and its handle empty.
TEST_F(Presses, TwoQuickTapsWhereChopAndYesOverlapAreTwoAnswers) {
  enter_garden();
  const Handle<bush_wide> hedge = play->world().spawn<bush_wide>({480, 300});
  play->wait(30);
  open_menu_of(*hedge);
  const Vec2 overlap = play->window_position(*hedge) + Vec2(-60, -hedge->size().y / 2 - 20);
  play->double_tap(overlap);
  play->wait(20);
  EXPECT_FALSE(hedge);
}

TEST_F(Presses, ASideButtonOverASignTakesThePress) {
  enter_garden();
  const Handle<bush> shrub = play->world().spawn<bush>({400, 300});
  play->wait(30);
  open_menu_of(*shrub);
  play->click("Chop");
  play->wait(20);
  const Vec2 backpack_button = where("Backpack");
  // Moving the shrub carries its menu along, so shifting it by the gap between the two buttons
  // puts Yes right under Backpack. Had Yes taken the tap, the shrub would be chopped.
  shrub->move_by(backpack_button - where("Yes"));
  play->wait(2);
  play->tap(backpack_button);
  play->wait(5);
  EXPECT_TRUE(shrub);
  EXPECT_TRUE(state().backpack_out);
}

TEST_F(Presses, AnOpenBoardHoldsBackTheGardensControls) {
  enter_garden();
  play->tap(stats_button_area(state()).centre());
  play->wait(30);
  const Vec2 name =
      where(play->world().find<Deze>([](const Deze& each) { return each.sss; })->name);
  // Guards the point used below: the same name could also be drawn elsewhere, and a tap there
  // would prove nothing about the panel.
  ASSERT_GT(name.x, state().gui_width / 2) << "the name on the stats panel";
  open_bulletin(play->game(), BulletinMode::calendar);
  play->wait(10);
  play->tap(name);
  play->wait(5);
  EXPECT_FALSE(play->game().is_open(Overlay::keyboard));
  play->game().close(Overlay::bulletin);
  play->wait(5);

  // With the board closed the name answers again, but a release that ends a carry is a drop and
  // must not count as a tap on it.
  carry(buy_orange_fruit(), name);
  EXPECT_FALSE(play->game().is_open(Overlay::keyboard));
}

TEST_F(Presses, KeysThatTypeANameDoNothingElse) {
  enter_garden();
  play->tap(stats_button_area(state()).centre());
  play->wait(30);
  play->click(play->world().find<Deze>([](const Deze& each) { return each.sss; })->name);
  play->wait(5);
  ASSERT_TRUE(play->game().is_open(Overlay::keyboard));
  const Rect view = play->world().view;
  // The keys are letters that the open keyboard types. The view is compared exactly after each
  // one, so even a slight pan by a key fails the test.
  for (const Key key : {Key::w, Key::a, Key::s, Key::d, Key::x}) {
    play->key_down(key);
    play->wait(10);
    play->key_up(key);
    EXPECT_EQ(play->world().view, view);
  }
}

struct Drop {
  View view;
  Pixels display;
  int zoom_notches;
  double across;  ///< Of the store's drawn width, from its left edge.
  bool sold;
};

class DropZone : public Presses, public testing::WithParamInterface<Drop> {};

INSTANTIATE_TEST_SUITE_P(, DropZone,
                         testing::Values(Drop{View::solid, {1920, 1080}, 0, 0.75, true},
                                         Drop{View::solid, {1920, 1080}, 0, 1.25, false},
                                         Drop{View::flat, {960, 540}, 30, 0.75, true},
                                         Drop{View::flat, {960, 540}, 30, 1.25, false}));

TEST_P(DropZone, AThingIsSoldWhereTheStoreIsDrawn) {
  const Drop drop = GetParam();
  options = seasoned_options(drop.view);
  settings.display = drop.display;
  enter_garden();
  const Handle<Fruit> fruit = buy_orange_fruit();
  for (int i = 0; i < drop.zoom_notches; ++i) {
    play->wheel(1);
    play->wait(1);
  }
  play->wait(30);
  use("Store");
  // Measured after the zoom has settled and the store has opened, so the drop follows the panel as
  // drawn and not a fixed position.
  const Rect store = where_drawn(*play, spr_panel_back);
  ASSERT_GT(store.width(), 0);
  // For a panel drawn from 100 to 300, a share of 0.75 lets go at 250 and 1.25 at 350.
  carry(*fruit, {store.left + drop.across * store.width(), state().gui_height / 2});
  EXPECT_EQ(!fruit, drop.sold);
}

TEST_F(Presses, ABagIsTakenWhereItShowsAndWhereAFingerLands) {
  options = seasoned_options(View::solid);
  enter_garden();
  const Handle<Seed> seed = play->world().spawn<Seed>({480, 330});
  play->wait(120);
  // A point raised 26 above the seed's position and projected through the camera, so the press
  // lands on the upper part of the bag and not at its foot.
  const Vec2 near_top = play->game().to_view(seed->position_3d() + Vec3(0, 0, 26));
  play->hold(near_top, 6);
  EXPECT_TRUE(seed->select());
  play->release();
  play->wait(30);

  // Parks the pointer far from the bag, so the touch has to bring it there and pick the bag up in
  // the same press.
  play->move({900, 500});
  play->wait(2);
  play->touch(0, play->window_position(*seed));
  play->wait(6);
  EXPECT_TRUE(seed->select());
  play->lift(0);
}

// The paged hints and the introduction take the presses on their pages and button, and pass on
// every other.
class UnderPages : public Presses, public testing::WithParamInterface<bool> {
 protected:
  // Opens the introduction when the parameter is true, otherwise a two-page hint. The garden must
  // be entered first, and the wait lets the pages settle before anything is pressed.
  void open_pages() {
    if (GetParam()) {
      play->world().spawn<GardenTutorials>({});
    } else {
      // Static, so the array outlives this call and the tutorial may refer to it in later frames.
      static constexpr std::array<std::string_view, 2> kPages{"One", "Two"};
      play->world().spawn<ShowTutorial>({}, kPages);
    }
    play->wait(15);
  }
};

INSTANTIATE_TEST_SUITE_P(, UnderPages, testing::Values(true, false),
                         [](const auto& each) { return each.param ? "Introduction" : "Hint"; });

TEST_P(UnderPages, AHoldStillCarriesACreature) {
  // Clear of the pages and of their button.
  save.garden.creatures[0].x = 400;
  save.garden.creatures[0].y = 440;
  enter_garden();
  play->wait(30);
  open_pages();
  const Vec2 start = pip().position();
  play->hold(play->window_position(pip()), 40);
  play->glide(play->window_position(pip()) + Vec2(0, 60), 20);
  EXPECT_TRUE(pip().select_hand());
  play->release();
  play->wait(2);
  // The glide covers 60 pixels; asking for more than half of that leaves room for the creature
  // settling when it is let go.
  EXPECT_GT(pip().y, start.y + 30);

  // And by a finger, back up.
  const Vec2 held = play->window_position(pip());
  play->touch(0, held);
  play->wait(40);
  for (int step = 1; step <= 20; ++step) {
    // Three pixels a frame, 60 in all. Touching again with the same finger number continues the
    // press instead of starting a new one.
    play->touch(0, held - Vec2(0, 3 * step));
    play->wait(1);
  }
  EXPECT_TRUE(pip().select_hand());
  play->lift(0);
}

TEST_P(UnderPages, TheirButtonTakesItsPressesAlone) {
  enter_garden();
  play->wait(30);
  open_pages();
  const Vec2 next = where("Next");
  // The button's window point is turned into a ground point so that the hedge stands right behind
  // it, where a leaked double tap would open its menu.
  const Handle<bush_tall> hedge = play->world().spawn<bush_tall>(play->game().window_to_view(next));
  play->wait(5);
  play->double_tap(next);
  play->wait(kMenuOpening);
  EXPECT_EQ(hedge->menu_open, 0);
  // In the Hint case the first page being gone shows that the button did take the taps, and that
  // they were not simply lost.
  EXPECT_FALSE(play->shows("One"));
}

TEST_P(UnderPages, AVisitorOpensItsBoardUnderAHintOnly) {
  settings.clock = {.year = 2027, .month = 3, .day = 30, .hour = 10};  // The builder's hours.
  enter_garden();
  play->wait(30);
  open_pages();
  Visitor& builder = *play->world().first<Vazud_NPC_Con>();
  builder.move_to({480, 440});
  play->wait(2);
  play->double_tap(play->window_position(builder));
  play->wait(5);
  // The parameter is true for the introduction, so the board is expected under the hint and must
  // stay shut under the introduction.
  EXPECT_EQ(play->game().is_open(Overlay::bulletin), !GetParam());
}

TEST_F(Presses, TheChoosersButtonsAnswerUnderItsIntroduction) {
  enter_garden();
  play->wait(30);
  // Marks the hint as unseen, so that opening the chooser brings up its introduction, as the
  // assertion below confirms.
  state().shown(Hint::minigames) = false;
  play->tap(play->world().first<GameRoom>()->icon_box().centre());
  play->wait(20);
  ASSERT_TRUE(play->game().is_open(Overlay::tutorial));
  play->tap(play->world().first<GameSelect>()->place_of(Scene::MiniGame3));
  play->wait(3);
  EXPECT_EQ(play->game().scene(), Scene::MiniGame3);
}

TEST_F(Presses, TheIconClosesTheChooserThatABoardHides) {
  enter_garden();
  play->wait(30);
  // Taken before the chooser opens and used twice: its centre opens the chooser, and its lower
  // right corner is pressed once the board is up.
  const Rect icon = play->world().first<GameRoom>()->icon_box();
  play->tap(icon.centre());
  play->wait(20);
  play->tap(play->world().first<GameSelect>()->place_of(Scene::RaceRoom));
  play->wait(20);
  ASSERT_TRUE(play->game().is_open(Overlay::bulletin));
  // The board's own buttons lie over most of the icon.
  play->tap(Vec2(icon.right - 4, icon.bottom - 4));
  play->wait(5);
  EXPECT_FALSE(play->world().exists<GameSelect>());
  EXPECT_TRUE(play->game().is_open(Overlay::bulletin));
}

// The stats panel lies over the chooser's corner. What shows through it answers there.
class UnderTheStatsPanel : public Presses, public testing::WithParamInterface<Pixels> {};

INSTANTIATE_TEST_SUITE_P(, UnderTheStatsPanel,
                         testing::Values(Pixels{960, 540}, Pixels{1920, 1080}));

// The panel is brought out twice: first over the icon, whose tap opens the chooser and sends the
// panel away, then over the open chooser, whose dojo button must still answer.
TEST_P(UnderTheStatsPanel, TheIconAndTheChooserAnswer) {
  settings.display = GetParam();
  enter_garden();
  play->wait(30);
  const Vec2 stats_button = stats_button_area(state()).centre();
  play->tap(stats_button);
  play->wait(30);
  ASSERT_TRUE(state().vsout);
  play->tap(play->world().first<GameRoom>()->icon_box().centre());
  play->wait(20);
  ASSERT_TRUE(play->world().exists<GameSelect>());
  EXPECT_FALSE(state().vsout) << "the panel makes way for the chooser";

  play->tap(stats_button);
  play->wait(30);
  ASSERT_TRUE(state().vsout);
  play->tap(play->world().first<GameSelect>()->place_of(Scene::rm_Dojo));
  play->wait(5);
  EXPECT_TRUE(play->game().is_open(Overlay::bulletin));
}

// What a press of the world becomes, and what may take it from it, until it comes up.

TEST_F(Presses, TheMenuThatOpensOverAHoldTakesIt) {
  enter_garden();
  play->wait(30);
  play->hold(play->window_position(pip()), 3);
  play->key(Key::escape);
  ASSERT_TRUE(play->game().is_open(Overlay::main_menu));
  // With the three frames before it, the press outlasts the 40 that lift a creature in
  // AHoldStillCarriesACreature, so it would have become a carry had the menu not taken it.
  play->wait(60);
  EXPECT_FALSE(pip().select_hand());
  EXPECT_FALSE(hand_of(play->game()).holds_something());
  play->release();
}

TEST_F(Presses, ABagInTheHandStaysThereWhileItPetsACreature) {
  enter_garden();
  play->wait(30);
  open_menu_of(pip());
  play->click("Pet");
  play->wait(20);
  ASSERT_EQ(play->game().presses.control_touch_scheme(), HandMode::pet);
  Deze& bo = *named<Deze>("Bo");
  // Set 150 above Bo, so the bag is picked up clear of him and the glide then sweeps it across
  // him.
  const Handle<Seed> seed = play->world().spawn<Seed>(bo.position() - Vec2(150, 0));
  play->wait(120);

  const double mood = bo.vmood;
  play->hold(play->window_position(*seed), 2);
  ASSERT_TRUE(seed->select());
  play->glide(play->window_position(bo) + Vec2(0, -15), 6);
  // Ends 20 pixels from the right edge, far enough from the middle for the view to drift to the
  // right while something is carried.
  play->glide({state().gui_width - 20, play->window_position(bo).y}, 8);
  ASSERT_GT(bo.vmood, mood + 1) << "the bag's swipe pets Bo";
  const double left = play->world().view.left;
  play->wait(20);
  EXPECT_TRUE(hand_of(play->game()).holds_something());
  EXPECT_GT(play->world().view.left, left + 20) << "the view drifts after what is carried";
  play->release();
}

// A fruit comes under a press of the ground, and the hand takes it unless the camera moves.
struct Press {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores but
  // no spaces.
  std::string_view name;
  bool pans;

  // GoogleTest finds this friend by argument-dependent lookup and prints the name in place of the
  // raw bytes.
  friend void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }
};

class WhileTheCameraPans : public Presses, public testing::WithParamInterface<Press> {};

INSTANTIATE_TEST_SUITE_P(, WhileTheCameraPans,
                         testing::Values(Press{"Pans", true}, Press{"StaysStill", false}),
                         [](const auto& each) { return std::string(each.param.name); });

// The press starts on bare ground, and the fruit appears under it only later. If the press has
// already become a drag of the camera it must stay one; if it was held still, the hand takes the
// fruit.
TEST_P(WhileTheCameraPans, NothingComesToTheHand) {
  options = seasoned_options(View::solid);
  enter_garden();
  play->wait(60);
  play->hold(Vec2(480, 200), 2);
  if (GetParam().pans) play->glide(Vec2(380, 200), 10);
  play->wait(2);
  // Read after the glide, so the fruit lands under the held pointer in both cases, wherever the
  // ground has moved to.
  const Handle<Fruit> fruit = play->world().spawn<Fruit>(state().ground_pointer());
  play->wait(60);
  EXPECT_EQ(fruit->select(), !GetParam().pans);
  play->release();
}

TEST_F(Presses, OneThingInTheHandAtATime) {
  enter_garden();
  const Handle<Fruit> carried = play->world().spawn<Fruit>({450, 200});
  const Handle<Fruit> lying = play->world().spawn<Fruit>({700, 420});
  play->wait(60);
  play->hold(play->window_position(*carried), 20);
  ASSERT_TRUE(carried->select());
  play->glide(play->window_position(*lying), 10);
  // Rests over the second fruit for longer than the 20 frames that picked up the first, so time
  // alone would be enough to take it too.
  play->wait(60);
  EXPECT_TRUE(carried->select());
  EXPECT_FALSE(lying->select());
  play->release();
}

TEST_F(Presses, NothingIsPickedUpOverTheOpenStore) {
  enter_garden();
  use("Store");
  const Handle<Fruit> fruit = play->world().spawn<Fruit>({90, 300});
  play->wait(60);
  const double coins = state().coins;
  // Goes down on the lawn away from the fruit and slides onto it over the store. Were the fruit
  // picked up there, the release would sell it and change the coins.
  play->hold(Vec2(400, 300), 2);
  play->glide(play->window_position(*fruit), 10);
  play->wait(60);
  play->release();
  play->wait(2);
  EXPECT_TRUE(fruit);
  EXPECT_EQ(state().coins, coins);
}

TEST_F(Presses, APressThatBeganOnTheTitleIsNobodysInTheGarden) {
  enter_garden();
  play->enter(Scene::MainMenu);
  play->hold(Vec2(480, 60), 1);
  // The press on the title has already led into the garden while the button is still down, so the
  // glide below is the tail of a press that began in another scene.
  ASSERT_EQ(play->game().scene(), Scene::DezeGarden);
  const Rect view = play->world().view;
  play->glide(Vec2(680, 260), 20);
  EXPECT_EQ(play->world().view, view);
  play->release();
}

TEST_F(Presses, UnderTheMenuACarriedThingWaits) {
  enter_garden();
  use("Store");
  const Handle<Fruit> fruit = play->world().spawn<Fruit>({400, 300});
  play->wait(60);
  const double coins = state().coins;
  play->hold(play->window_position(*fruit), 20);
  ASSERT_TRUE(fruit->select());
  play->key(Key::escape);
  ASSERT_TRUE(play->game().is_open(Overlay::main_menu));
  // Takes the pointer over the store, where a carried fruit would be sold on release. Under the
  // menu the fruit must neither follow nor be sold.
  play->glide(Vec2(80, 300), 10);
  play->wait(10);
  EXPECT_TRUE(fruit);
  EXPECT_EQ(state().coins, coins);
  EXPECT_TRUE(fruit->select()) << "it waits in the hand";
  play->release();
  play->wait(2);
  // The button is already up, yet the fruit stays in the hand until the menu closes.
  EXPECT_TRUE(fruit->select());

  // Let go at last as the menu closes, where it waited: not over the store.
  play->click("Enter Garden");
  play->wait(2);
  ASSERT_TRUE(fruit);
  EXPECT_FALSE(fruit->select());
  EXPECT_EQ(state().coins, coins);
}

// Taps on the ground make a double tap, unless a press on a control comes between them.
struct Between {
  std::string_view name;
  // True puts the middle tap on the stats button, which must part the two taps on the hedge; false
  // puts it on the ground, which must not.
  bool on_control;

  friend void PrintTo(const Between& between, std::ostream* out) { *out << between.name; }
};

class TapsAround : public Presses, public testing::WithParamInterface<Between> {};

INSTANTIATE_TEST_SUITE_P(, TapsAround,
                         testing::Values(Between{"TheStatsButton", true},
                                         Between{"TheGround", false}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_P(TapsAround, APressOnAControlPartsThem) {
  enter_garden();
  const Handle<bush_tall> hedge = play->world().spawn<bush_tall>({500, 200});
  play->wait(30);
  const Vec2 on_hedge = play->window_position(*hedge);
  // The ground tap falls 150 pixels below the first one, clear of the hedge's foot.
  const Vec2 between = GetParam().on_control ? where_drawn(*play, spr_stats_button).centre()
                                             : on_hedge + Vec2(0, 150);
  play->tap(on_hedge);
  play->tap(between);
  play->tap(on_hedge);
  play->wait(kMenuOpening);
  EXPECT_EQ(hedge->menu_open > 0, !GetParam().on_control);
}

TEST_F(Presses, ATapOnTheNameUnderTheKeyboardLeavesItAsItIs) {
  enter_garden();
  play->tap(where_drawn(*play, spr_stats_button).centre());
  play->wait(30);
  const Vec2 name =
      where(play->world().find<Deze>([](const Deze& each) { return each.sss; })->name);
  play->tap(name);
  play->wait(5);
  ASSERT_TRUE(play->game().is_open(Overlay::keyboard));
  play->click("?123");
  play->wait(5);
  ASSERT_TRUE(play->shows("ABC"));
  // The name lies under the open keyboard. If this tap reached it and opened the keyboard afresh,
  // the layout would go back to letters and the key would read "?123" again.
  play->tap(name);
  play->wait(5);
  EXPECT_TRUE(play->shows("ABC"));
  EXPECT_FALSE(play->shows("?123"));
}

}  // namespace
}  // namespace radidode
