/*
 * Handles a creature as a player would, by dragging things onto it, swiping it, carrying it and
 * using its menu, and checks what becomes of it, the things and the coins. Each test adds its
 * creatures to `save` first and then calls begin(), which starts the garden and holds the first
 * creature still so that pointer positions stay good. The suite runs once in 2D and once in 3D, so
 * positions are taken from where things show in the window.
 */
#include "creatures/creature_garden.h"
#include "garden/goods/fruit.h"
#include "garden/goods/item.h"

namespace radidode {
namespace {

/// By pointer alone, in 2D and in 3D.
class Handling : public CreatureGarden, public testing::WithParamInterface<View> {
 protected:
  void begin() {
    // A test that has set up its own creature keeps it; the others get a plain one.
    if (save.garden.creatures.empty()) add_creature();
    start(GetParam());
    settled();
  }
  Vec2 on_creature() { return play->window_position(creature()); }

  void open_menu() {
    // The first wait sets the double tap apart from earlier taps, the second lets the menu open
    // far enough to take a click.
    play->wait(40);
    play->double_tap(on_creature());
    play->wait(45);
  }
  // The thing is held from where it lies to a little above the creature's position, and counts as
  // given only when released there.
  void drop_on_creature(const Entity& thing) {
    play->wait(2);
    play->hold(play->window_position(thing));
    play->glide(on_creature() - Vec2(0, 15));
    play->wait(3);
    play->release();
    play->wait(3);
  }
  Fruit& feed(Sprite kind) {
    Fruit& fruit = world().spawn<Fruit>(kOpenLawn + Vec2(180, 0), Packed<FruitRecord>{{}, kind});
    drop_on_creature(fruit);
    return fruit;
  }
  void swipe() {
    const Vec2 middle = on_creature();
    play->drag(middle - Vec2(60, 0), middle + Vec2(60, 0), 6);
  }
};

TEST_P(Handling, AWholeFruitIs24Portions) {
  begin();
  feed(spr_Fruit_Basic);
  EXPECT_TRUE(creature().mipoeat);
  play->wait(130);
  // Stamina starts at 1 and each of the 24 portions adds 3, which makes 73.
  EXPECT_EQ(creature().vstamina, 1 + 24 * 3);
  EXPECT_FALSE(creature().mipoeat);
}

TEST_P(Handling, AVitaminIsOneMouthful) {
  add_creature().vrun = 41;
  begin();
  feed(spr_Drive_Run);
  EXPECT_EQ(creature().runlevel, 1);
  EXPECT_TRUE(creature().ps);
  play->wait(60);
  EXPECT_EQ(creature().vrun, 0);
}

TEST_P(Handling, AFullCreatureFlingsFruitAway) {
  add_creature().vbelly = 99;
  begin();
  const Fruit& fruit = feed(spr_Fruit_Basic);
  EXPECT_EQ(creature().sprite, spr_shakehead);
  // Untouched and moving: it was refused before a single bite.
  EXPECT_EQ(fruit.hp, 100);
  EXPECT_GT(fruit.speed, 0);
}

TEST_P(Handling, TheTrumpetIsPlayedNotEaten) {
  begin();
  const Fruit& trumpet = feed(spr_Trumpet);
  EXPECT_EQ(creature().sprite, spr_toyplay);
  EXPECT_TRUE(play->wait_until([&] { return creature().sprite != spr_toyplay; }));
  EXPECT_EQ(trumpet.hp, 100);
}

TEST_P(Handling, ANewHatReplacesTheOldAndTheMenuTakesItOff) {
  add_creature().hat_type = 3;
  begin();
  drop_on_creature(
      world().spawn<Item>(kOpenLawn + Vec2(180, 0), find_clothes(ItemType::hat, 9)->as_item()));
  EXPECT_EQ(creature().hat_type, 9);
  ASSERT_EQ(world().count<Item>(), 1);
  // The one item lying about is the old hat, 3, which came off when 9 went on.
  EXPECT_EQ(world().first<Item>()->number, 3);

  open_menu();
  play->click("Remove#Item");
  EXPECT_EQ(creature().hat_type, 0);
  // Hat 9 now lies beside hat 3.
  EXPECT_EQ(world().count<Item>(), 2);
}

TEST_P(Handling, ASwipePetsOrKicksByTheChosenMode) {
  add_creature().vmood = 50;
  begin();
  open_menu();
  play->click("Pet");
  // Taken after the menu is done with, so that only the swipe counts.
  const double before = creature().vmood;
  swipe();
  EXPECT_TRUE(creature().is_being_petted());
  EXPECT_GT(creature().vmood, before + 1);

  open_menu();
  play->click("Kick");
  swipe();
  EXPECT_EQ(creature().sprite, spr_beingtossed);
  EXPECT_GT(creature().vabuse, 0);
  EXPECT_TRUE(play->wait_until([&] { return creature().sprite == spr_cry; }));
}

TEST_P(Handling, AnyButTheLastCreatureCanBeSold) {
  add_creature();
  add_creature(kOpenLawn + Vec2(250, 0));
  begin();
  open_menu();
  play->click("Sell");
  play->wait(30);
  play->click("Yes");
  // The 500 coins of a new game and 300 for the creature.
  EXPECT_EQ(play->state().coins, 800);
  ASSERT_EQ(world().count<Deze>(), 1);

  // The helpers look for number 1, which has just been sold, so the one left takes over its
  // number.
  creature(2).vnumber = 1;
  settled().move_to(kOpenLawn);
  open_menu();
  EXPECT_TRUE(play->shows("Kick"));
  EXPECT_FALSE(play->shows("Sell"));
}

TEST_P(Handling, ACarriedCreatureDoesNotAgeAndCanBePackedAndUnpacked) {
  add_creature().name = "Pocket";
  begin();
  play->hold(on_creature(), 20);
  ASSERT_TRUE(creature().select_hand());
  const double age = creature().vtime;
  // The panel takes what is let go over it once it is drawn there.
  constexpr int kSlide = 15;
  // Opens the panel directly and gives it time to slide in, with the creature held all the while.
  play->state().backpack_out = true;
  play->wait(kSlide);
  play->glide({100, 300});
  // Compared before the release, as the creature leaves the world once it is packed.
  EXPECT_EQ(creature().vtime, age);
  play->release();
  play->wait(3);
  ASSERT_FALSE(world().exists<Deze>());

  hand_of(play->game()).take_out(BackpackList::creatures, 1);
  play->wait(1);
  EXPECT_EQ(creature().name, "Pocket");
  EXPECT_TRUE(creature().sss);
}

TEST_P(Handling, AnEggCarriedToTheStoreSellsForHalf) {
  begin();
  const CatalogueRow& row = *find_row(spr_Egg_Red);
  Egg& egg = world().spawn<Egg>(kOpenLawn + Vec2(180, 0));
  egg.take_look_of(row);
  play->hold(play->window_position(egg));
  constexpr int kSlide = 15;
  play->state().vout = true;
  play->wait(kSlide);
  play->glide({100, 300});
  // There is no release: the egg is sold as soon as it is carried over the open store.
  EXPECT_FALSE(world().exists<Egg>());
  EXPECT_EQ(play->state().coins, 500 + row.items_price / 2);
}

INSTANTIATE_TEST_SUITE_P(BothViews, Handling, testing::Values(View::flat, View::solid));

}  // namespace
}  // namespace radidode
