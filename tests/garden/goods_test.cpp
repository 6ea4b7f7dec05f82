/*
 * Plays with the garden's goods as a player would: a fruit, a piece of clothing, a ball or a toy
 * is spawned, pressed, carried and let go, and the tests look at where it ends up, what it pays
 * and what a reload brings back. The tests of the fixture start from a fresh quiet save and run in
 * both views. Their presses are in window pixels, so a garden point goes through pixel_of first.
 * After come_back_after the things are looked up again in the world, not reached through
 * references taken before it.
 */
#include <gtest/gtest.h>

#include "core/hand/hand.h"
#include "garden/goods/fruit.h"
#include "garden/goods/item.h"
#include "garden/toys/toy.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

constexpr Vec2 kDrySpot{330, 290};

class Goods : public testing::TestWithParam<View> {
 protected:
  // The kind must have a catalogue row, because the result of find_row is dereferenced straight
  // away.
  Fruit& lay(Sprite kind) { return play.world().spawn<Fruit>(kDrySpot, *find_row(kind)); }

  Playthrough play{quiet_save(), GetParam()};
};

TEST_P(Goods, AFruitIsTakenInTheFifthFrameAndDroppedOnce) {
  Fruit& fruit = lay(spr_Fruit_Blue);
  play.hold(play.pixel_of(kDrySpot), 4);
  EXPECT_FALSE(fruit.select());
  play.wait(1);
  EXPECT_TRUE(fruit.select());

  play.wait(60);
  play.release();
  int drops = 0;
  for (int i = 0; i < 60; ++i) {
    // The flag is sampled after each single frame, so one that stayed up for two frames would add
    // up to 2.
    play.wait(1);
    drops += fruit.dropped ? 1 : 0;
  }
  EXPECT_EQ(drops, 1);
}

TEST_P(Goods, TheRiverWashesAFruitOverTheFallsAndItStaysThere) {
  Fruit& fruit = lay(spr_Fruit_Blue);
  play.hold(play.pixel_of(kDrySpot));
  // The glide ends over the river and the fruit is let go there; from then on the current alone
  // has to bring it past y 670.
  play.glide(play.pixel_of({496, 440}), 3);
  play.wait(2);
  play.release();
  ASSERT_TRUE(play.wait_until([&] { return fruit.y > 670; }));
  play.wait(30);
  EXPECT_LT(fruit.z, 0);

  const Vec2 resting_place = fruit.position();
  play.come_back_after();
  const Fruit* again = play.world().first<Fruit>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name, "Blue Fruit");
  EXPECT_EQ(again->position(), resting_place);

  // This moves the same object that again points to, so its new z can be read through that pointer
  // one frame later.
  play.world().first<Fruit>()->move_to(kDrySpot);
  play.wait(1);
  EXPECT_EQ(again->z, 0) << "back on the lawn it must not stay sunk";
}

TEST_P(Goods, TheStoreBuysAndTheBackpackKeepsWhatIsCarriedOverThem) {
  // The panel's flag comes in by reference, so one helper serves the store and the backpack. It is
  // raised only when the thing is already in the hand and lowered after the release.
  const auto carry_to_panel = [&](bool& panel_out) {
    play.hold(play.pixel_of(kDrySpot));
    panel_out = true;
    play.glide({60, 300});
    play.release();
    panel_out = false;
    play.wait(30);
  };
  const double coins = play.state().coins;
  lay(spr_Fruit_Blue);
  carry_to_panel(play.state().vout);
  EXPECT_EQ(play.state().coins, coins + 12);

  // The unusual hp is a mark: it must come back within 1 after the backpack and two reloads, which
  // a freshly made fruit would not show.
  lay(spr_Fruit_Pink).hp = 41;
  carry_to_panel(play.state().backpack_out);
  EXPECT_FALSE(play.world().exists<Fruit>());
  play.world().spawn<Item>(kDrySpot, find_clothes(ItemType::mask, 2)->as_item());
  carry_to_panel(play.state().backpack_out);
  EXPECT_FALSE(play.world().exists<Item>());

  // One reload happens while the goods are packed and another after they are taken out, so both
  // ways of saving them are covered.
  play.come_back_after();
  for (const BackpackList list : {BackpackList::fruit, BackpackList::items}) {
    hand_of(play.game()).take_out(list, 1);
    play.wait(2);
  }
  play.come_back_after();
  ASSERT_TRUE(play.world().exists<Fruit>() && play.world().exists<Item>());
  EXPECT_EQ(play.world().first<Fruit>()->sprite, spr_Fruit_Pink);
  EXPECT_NEAR(play.world().first<Fruit>()->hp, 41, 1);
  EXPECT_EQ(play.world().first<Item>()->number, 2);
}

TEST_P(Goods, ABallFliesOnAfterTheHandAndComesToRest) {
  Ball& ball = play.world().spawn<Ball>(kDrySpot);
  play.hold(play.pixel_of(kDrySpot));
  ASSERT_TRUE(ball.select());
  // The hand moves 15 pixels left per frame and lets go in frame 3, at 45 pixels. Two more frames
  // pass before the speed is read, so the ball must be moving by itself.
  for (int frame = 0; frame < 6; ++frame) {
    play.move(play.pixel_of(kDrySpot) - Vec2(15 * frame, 0));
    if (frame == 3) play.release();
    play.wait(1);
  }
  EXPECT_GT(ball.speed, 0);
  ASSERT_TRUE(play.wait_until([&] { return ball.speed == 0; }, 120));
}

TEST_P(Goods, AToyLetGoOnThePayingSpotTurnsIntoCoins) {
  // A handle turns false when its object is gone, so it can still be asked after the sale.
  const Handle<TV> set = play.world().spawn<TV>(kDrySpot);
  const double coins = play.state().coins;
  play.hold(play.pixel_of(kDrySpot));
  ASSERT_TRUE(set->select());
  // In 2D the spot lies on the lawn, which scrolls while something is carried.
  constexpr Vec2 kSpot{220, 54};
  // In 3D the spot is a window pixel already and is used as it stands.
  play.move(GetParam() == View::flat ? play.pixel_of(kSpot) : kSpot);
  play.release();
  play.wait(5);
  EXPECT_FALSE(set);
  EXPECT_EQ(play.state().coins, coins + 5);
}

INSTANTIATE_TEST_SUITE_P(BothViews, Goods, testing::Values(View::flat, View::solid));

TEST(FruitLife, AVitaminFallsBobsAndVanishesButTheTrumpetLasts) {
  Playthrough play;
  const Handle<Fruit> vitamin = play.world().spawn<Fruit>(kDrySpot, *find_row(spr_Drive_Fly));
  vitamin->drop_from_sky();
  play.wait(2);
  EXPECT_GT(vitamin->z, 200);
  play.wait(120);
  EXPECT_NEAR(vitamin->z, 0, 1);
  EXPECT_TRUE(vitamin->drive && vitamin->floating);

  const Handle<Fruit> trumpet =
      play.world().spawn<Fruit>({150, 150}, Packed<FruitRecord>{{}, spr_Trumpet});
  // Both run out of hp in the same frame, so the trumpet is the control: the vitamin is still
  // there after nine frames and gone after the tenth, while the trumpet stays.
  vitamin->hp = trumpet->hp = 0;
  play.wait(9);
  EXPECT_TRUE(vitamin);
  play.wait(1);
  EXPECT_FALSE(vitamin);
  EXPECT_TRUE(trumpet);
}

}  // namespace
}  // namespace radidode
