/*
 * Drives the hand with simulated taps, holds and keys, and checks what reaches the creatures, the
 * game state and the save file. Frames are counted exactly, so the waits inside the helpers of
 * BareGame are part of the sums. The constructor starts a game for each test; tests that need
 * other options or a fresh game change the files and call start() again.
 */
#include "art/creatures.h"
#include "core/bare_game.h"
#include "core/pet.h"

namespace radidode {
namespace {

struct TestPet : GameEntity, Pet {
  // The cast picks the GameEntity base. A plain *this would fit Pet's copy constructor as well,
  // since a TestPet is also a Pet.
  TestPet() : Pet(static_cast<GameEntity&>(*this)) { sprite = spr_still; }

  double mood() const override { return 0; }
  bool is_being_petted() const override { return false; }
  void picked_up() override {}
  // Hands the earnings over and leaves 0, so banking twice pays once.
  double take_earnings() override { return std::exchange(earnings, 0); }

  double earnings = 0;
};

struct TestFruit : GameEntity, Holdable {
  TestFruit() : Holdable(*this, HoldCategory::fruit) { sprite = spr_Fruit_Basic; }
};

constexpr Vec2 kSpot{480, 270};

class HandTest : public BareGame {
 protected:
  HandTest() { start(); }

  /// The frames of holding that pick the creature up; 0 if a second's hold does not.
  int frames_to_pick_up(const Pet& pet) {
    move(kSpot);
    button(true);
    int frames = 0;
    for (; !pet.select_hand() && frames < 60; ++frames) wait(1);
    button(false);
    wait(30);
    // A hold that never succeeds ends the loop at 60, which becomes 0. A creature already in the
    // hand at the start would give 0 too, so callers must begin with an empty hand.
    return frames % 60;
  }
};

TEST_F(HandTest, ReleasesUpTo18FramesApartAreADoubleTap) {
  for (const int gap : {18, 19}) {
    wait(60);
    tap(kSpot);
    // A tap takes 4 frames with its release in the last, so the releases lie (gap - 4) + 4 frames
    // apart. The 60 frames before each round keep its first tap from pairing with the round
    // before.
    wait(gap - 4);
    tap(kSpot);
    EXPECT_EQ(state().doubletapped, gap == 18);
    wait(1);
    EXPECT_FALSE(state().doubletapped);
  }
}

TEST_F(HandTest, AHoldPicksACreatureUpUnlessSomethingIsInTheWay) {
  auto& pet = game->world.spawn<TestPet>(kSpot);
  EXPECT_EQ(frames_to_pick_up(pet), 15);
  EXPECT_TRUE(pet.sss);
  EXPECT_FALSE(pet.select_hand() || hand_of(*game).holds_something());
  EXPECT_EQ(frames_to_pick_up(pet), 10);

  game->presses.set_control_touch_scheme(HandMode::kick);
  EXPECT_EQ(frames_to_pick_up(pet), 0);
  // Two quick taps away from the creature bring the normal mode back. Without that, the last check
  // would yield 0 because of the kick mode and prove nothing about the fruit.
  tap({50, 50});
  tap({50, 50});
  EXPECT_EQ(game->presses.control_touch_scheme(), HandMode::normal);

  game->world.spawn<TestFruit>(kSpot);
  EXPECT_EQ(frames_to_pick_up(pet), 0);
}

TEST_F(HandTest, TheAwayCreditShowsOnceTheMenuClosesButEverySaveBanksItFirst) {
  // 60.3 + 59.4 = 119.7 is credited as 120; rounding each creature's share first would give 119.
  game->world.spawn<TestPet>(kSpot).earnings = 60.3;
  game->world.spawn<TestPet>(kSpot).earnings = 59.4;
  game->stage.open(*game, Overlay::bulletin);
  // While the bulletin is open the credit waits, so the coins stay at the starting 500.
  wait(100);
  EXPECT_EQ(state().coins, 500);
  key(Key::escape);  // Saves, closes the bulletin and opens the menu.
  EXPECT_EQ(state().coins, 620);
  EXPECT_THAT(files.contents["savefile.ini"], testing::HasSubstr("amount=620\n"));
  wait(100);
  EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("Vazud earned"))));
  game->close(Overlay::main_menu);
  wait(15);
  EXPECT_EQ(state().coins, 620);
  EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("Vazud earned..# +120 GP!")));

  // Behind the menu, the autosave and a hidden page's save bank it too, and only once.
  for (const bool by_autosave : {true, false}) {
    // With the old save gone the game starts at 500 again, and 500 + 33 = 533.
    files.contents.erase("savefile.ini");
    start();
    game->stage.open(*game, Overlay::main_menu);
    game->world.spawn<TestPet>(kSpot).earnings = 33;
    // 18000 frames are five minutes at 60 a second.
    by_autosave ? wait(5 * 60 * 60) : game->suspend();
    EXPECT_THAT(files.contents["savefile.ini"], testing::HasSubstr("amount=533\n"));
    game->suspend();
    EXPECT_THAT(files.contents["savefile.ini"], testing::HasSubstr("amount=533\n"));
  }

  // The save is kept this time, so the game goes on from 533 and ends at 533 + 33 = 566.
  start();
  game->world.spawn<TestPet>(kSpot).earnings = 33;
  key(Key::escape);
  wait(100);
  key(Key::escape);
  EXPECT_TRUE(game->has_ended());
  EXPECT_THAT(files.contents["savefile.ini"], testing::HasSubstr("amount=566\n"));
}

TEST_F(HandTest, TheKeyMSwitchesTheViewOnlyWhereItMay) {
  const struct {
    Platform platform;
    Scene scene;
    bool switches;
  } cases[] = {
      {{System::gnu_linux}, Scene::DezeGarden, true},
      {{System::android}, Scene::rm_Dojo, true},
      {{System::gnu_linux}, Scene::MiniGame1, false},
      {{System::ios}, Scene::DezeGarden, false},
      {{System::windows, true}, Scene::DezeGarden, false},
  };
  for (const auto& each : cases) {
    // start() adds its options only if the file is absent. Clearing the files brings 3D=0 back for
    // each case, so a 3D view at the end can only come from the key.
    files.contents.clear();
    start({.platform = each.platform});
    enter(each.scene);
    key(Key::m);
    EXPECT_EQ(state().D3D_Enable, each.switches) << traits_of(each.scene).name;
  }
}

TEST_F(HandTest, TheEntryTimerTurns3dOnOrBackOff) {
  // Overwrites the 3D=0 that the constructor's start() left; the second start() then keeps this
  // text and reads it.
  files.contents["options.ini"] = "[Options]\n3D=1";
  start();
  ASSERT_TRUE(state().D3D_Enable);
  for (const bool key_first : {false, true}) {
    game->go_to(Scene::DezeGarden);
    wait(1);
    // The key comes one frame after the entry, before the remaining frames run. Undisturbed, the
    // entry ends in 3D; with the key pressed early it ends in 2D.
    if (key_first) key(Key::m);
    wait(3);
    EXPECT_EQ(state().D3D_Enable, !key_first) << key_first;
  }
}

}  // namespace
}  // namespace radidode
