/*
 * Plays whole errands in the store, backpack and stats panel, each once in 2D and once in 3D, and
 * judges most of them by the save that quitting writes. The parameter goes into the options before
 * the garden is entered, and TearDown checks that the view is still the same at the end. Things
 * are bought with buy_orange_fruit, moved with carry and finally read back with quit_and_read,
 * which ends the play, so nothing may touch the garden after it.
 */
#include "store/store_game.h"

namespace radidode {
namespace {

/// Played by pointer alone, in either view.
class StoreScenario : public StoreGame, public testing::WithParamInterface<bool> {
 protected:
  StoreScenario() { options.use_3d = GetParam(); }

  void TearDown() override { EXPECT_EQ(state().use_3d, GetParam()); }

  // Clicks the row by its price of 30, which leaves 470 of 500 coins, then waits 180 frames before
  // looking the fruit up. The store is still out on return, so a caller closes it or drops
  // something on it. The reference is good only while the fruit is in the garden.
  Fruit& buy_orange_fruit() {
    use("Store");
    play->click("30");
    play->wait(180);
    return *named<Fruit>("Orange Fruit");
  }
};

INSTANTIATE_TEST_SUITE_P(, StoreScenario, testing::Bool(),
                         [](const auto& view) { return view.param ? "In3D" : "In2D"; });

TEST_P(StoreScenario, ABoughtFruitIsEatenShownAndSaved) {
  // From 95 a single fruit is enough to bring swimlevel to 1.
  save.garden.creatures[0].vswim = 95;
  enter_garden();
  ASSERT_EQ(state().D3D_Enable, GetParam());
  // A handle and not a reference, because the fruit ceases to exist once eaten and the wait below
  // asks whether it is still there.
  const Handle<Fruit> fruit = buy_orange_fruit();
  use("Close");

  carry(*fruit, play->window_position(pip()) - Vec2(0, 10));
  ASSERT_TRUE(play->wait_until([&] { return play->shows("Agility"); }));
  play->tap(kStatsButton);
  play->wait(5);
  // The level must not show while the fruit is still being eaten; it appears once the fruit is
  // gone.
  EXPECT_FALSE(play->shows("Lv1"));
  ASSERT_TRUE(play->wait_until([&] { return !fruit; }));
  EXPECT_TRUE(play->shows("Pip"));
  EXPECT_TRUE(play->shows("Lv1"));

  const SaveData saved = quit_and_read();
  EXPECT_EQ(saved.progress.coins, 470);
  ASSERT_EQ(saved.garden.creatures.size(), 1);
  EXPECT_EQ(saved.garden.creatures[0].swimlevel, 1);
  EXPECT_GT(saved.garden.creatures[0].vbelly, 50);
}

TEST_P(StoreScenario, AFruitCarriedToTheStoreIsSoldForHalf) {
  enter_garden();
  // 500 - 30 = 470 after buying, and half the price back makes 485, both on the screen and in the
  // save.
  carry(buy_orange_fruit(), kOnPanel);
  EXPECT_EQ(named<Fruit>("Orange Fruit"), nullptr);
  EXPECT_TRUE(play->shows("485"));
  EXPECT_EQ(quit_and_read().progress.coins, 485);
}

TEST_P(StoreScenario, ThingsGoIntoTheBackpackAndComeOutAgain) {
  enter_garden();
  const Fruit& fruit = buy_orange_fruit();
  use("Close");
  use("Backpack");
  // Both go in while the panel is out. The references to them are not used again, since neither is
  // found in the garden afterwards.
  carry(fruit, kOnPanel);
  carry(pip(), kOnPanel);
  EXPECT_EQ(named<Fruit>("Orange Fruit"), nullptr);
  EXPECT_EQ(named<Deze>("Pip"), nullptr);

  use("Pip");
  // pip() follows its pointer unchecked, so the creature's return is asserted before its selection
  // is read.
  ASSERT_NE(named<Deze>("Pip"), nullptr);
  EXPECT_TRUE(pip().sss);

  const SaveData saved = quit_and_read();
  EXPECT_EQ(saved.garden.creatures.size(), 1);
  EXPECT_TRUE(saved.backpack.vazud_inventory.empty());
  ASSERT_EQ(saved.backpack.fruit_inventory.size(), 1);
  EXPECT_EQ(saved.backpack.fruit_inventory[0].name, "Orange Fruit");
}

TEST_P(StoreScenario, TheWhistleBringsEachVisitorOnce) {
  settings.clock = {.year = 2027, .month = 3, .day = 8, .hour = 22};
  enter_garden();
  const auto visitors = [&] {
    return std::vector{play->list("Vazud_NPC_Con").size(), play->list("Vazud_NPC_Job").size(),
                       play->list("Vazud_NPC_Doctor").size()};
  };
  // At this hour no visitor has come by itself, so those counted later were whistled for. The
  // second whistle must not bring a double.
  EXPECT_THAT(visitors(), testing::Each(0));
  use("Whistle");
  use("Whistle");
  EXPECT_THAT(visitors(), testing::Each(1));
}

TEST_P(StoreScenario, ATapOnTheNameRenamesTheCreature) {
  enter_garden();
  play->tap(kStatsButton);
  EXPECT_FALSE(play->game().is_open(Overlay::keyboard));
  play->wait(30);
  use("Pip");
  ASSERT_TRUE(play->game().is_open(Overlay::keyboard));
  EXPECT_FALSE(play->shows("Happiness"));

  // The key adds to the name that is there, making "Pips", and a tap outside the keyboard then
  // closes it.
  use("s");
  play->tap(kStatsButton);
  play->wait(kSlide);
  EXPECT_FALSE(play->game().is_open(Overlay::keyboard));
  EXPECT_EQ(quit_and_read().garden.creatures.at(0).name, "Pips");
}

TEST_P(StoreScenario, ANameShowsAsTypedOnOneLine) {
  enter_garden();
  play->tap(kStatsButton);
  play->wait(30);
  // Answers (-1, -1) if no text reads exactly so.
  const auto centre_of = [&](std::string_view text) {
    const std::vector<ShownText> shown = play->texts();
    const auto found = std::find_if(shown.begin(), shown.end(),
                                    [&](const ShownText& each) { return each.text == text; });
    return found != shown.end() ? found->centre : Vec2(-1, -1);
  };
  const Vec2 before = centre_of("Pip");
  use("Pip");
  ASSERT_TRUE(play->game().is_open(Overlay::keyboard));

  // On a British keyboard "#" has a key of its own, and Shift with 3 types "£".
  play->key(Key::backspace);
  play->key(Key::backspace);
  play->key(Key::backspace);
  // Three backspaces have cleared "Pip". In drawn text "#" can stand for a line break, as
  // line_height counts it, so a name with one shows whether it is kept on a single line.
  play->type("No#1 ");
  play->wait(1);
  play->key_down(Key::shift);
  // The sign arrives as text and its key as a key press, and the pair must add just one character:
  // no "3" and no second "#".
  play->type("£");
  play->key(Key::digit3);
  play->key_up(Key::shift);
  play->tap(kStatsButton);
  play->wait(kSlide);
  EXPECT_FALSE(play->game().is_open(Overlay::keyboard));
  EXPECT_EQ(play->world().first<Deze>()->name, "No#1 £");

  play->tap(kStatsButton);
  play->wait(30);
  EXPECT_NEAR(centre_of("No#1 £").y, before.y, 0.01) << "on one line, where the name stood";
  EXPECT_EQ(quit_and_read().garden.creatures.at(0).name, "No#1 £");
}

TEST_P(StoreScenario, ANameInOtherScriptsIsDrawnInItsOwnLetters) {
  // The same name as the typeface alone would draw it, and as the machine's fonts do.
  const auto name_drawn = [&](std::string name) {
    save.garden.creatures[0].name = name;
    enter_garden();
    play->tap(kStatsButton);
    play->wait(30);
    const Vec2 centre = where(name);
    const Image shot = play->screenshot();
    std::vector<Image::Rgba> around;
    // Takes 24 rows of 120 pixels round the name's centre, 2880 in all. The two names have the
    // same pattern of characters, so if the letters had been replaced by question marks both
    // pieces would look alike.
    for (int y = int(centre.y) - 12; y < int(centre.y) + 12; ++y) {
      for (int x = int(centre.x) - 60; x < int(centre.x) + 60; ++x) around.push_back(shot.at(x, y));
    }
    return around;
  };
  EXPECT_FALSE(name_drawn("Жук 好") == name_drawn("??? ?"));
}

}  // namespace
}  // namespace radidode
