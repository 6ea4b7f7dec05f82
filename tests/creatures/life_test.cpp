/*
 * Lets creatures live in the real garden and checks what time does to them: hatching, courting,
 * evolving, ageing, rebirth, work while the player is away, sleep, talk and finding a way out of
 * tight spots. A test fills `save`, calls a start function, then waits a set number of frames or
 * until something happens, within a limit. Rows must be added before the start, since the garden
 * is built from them. Some tests restart the game and so also check what was kept in the files.
 */
#include "creatures/chat_bubble.h"
#include "creatures/creature_garden.h"
#include "creatures/flower.h"
#include "garden/goods/fruit.h"
#include "garden/props/bush.h"
#include "garden/toys/toy.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

class Life : public CreatureGarden {
 protected:
  void start_with_lovers() {
    add_creature().vlove = 100'001;
    add_creature(kOpenLawn + Vec2(200, 0)).vlove = 100'001;
    start();
    ASSERT_EQ(world().count<Flower>(), 16);
    // They start 200 apart and are courting once they stand 40 apart.
    creature(2).move_to(creature(1).position() + Vec2(40, 0));
    play->wait(1);
    ASSERT_EQ(creature(1).lover, Lover::courting);
  }
};

TEST_F(Life, ANewGamesTwoEggsHatch) {
  start();
  EXPECT_EQ(world().count<Egg>(), 2);
  ASSERT_TRUE(play->wait_until([&] { return world().count<Deze>() == 2; }));
  EXPECT_EQ(world().count<Egg>(), 0);
  EXPECT_EQ(world().first<Deze>()->lore, "From an average slime.");
}

TEST_F(Life, ACreatureInTheBackpackMeansNoNewEggs) {
  // The garden itself is still empty here, so it is the packed creature alone that keeps the two
  // starting eggs away.
  save.backpack.vazud_inventory.emplace_back();
  start();
  EXPECT_EQ(world().count<Egg>(), 0);
}

TEST_F(Life, AStoreEggKeepsItsColourOverARestartAndHatchesSoonerInThePond) {
  add_creature();
  start();
  // This place lies in the pond, which is what shortens the hatching below.
  world().spawn<Egg>({300, 800}).take_look_of(*find_row(spr_Egg_Blue));
  play->come_back_after();
  EXPECT_EQ(world().first<Egg>()->sprite, spr_Egg_Blue);

  ASSERT_TRUE(play->wait_until([&] { return world().count<Deze>() == 2; }, 3200));
  // Tells the hatchling from the creature that was there from the start.
  const Deze& hatchling = *world().find<Deze>([](const Deze& each) { return each.sss; });
  EXPECT_EQ(hatchling.vcolor, (Color{103, 187, 236}));
  EXPECT_EQ(hatchling.runlevel, 0);
}

TEST_F(Life, APairLaysOneEggAndCheers) {
  start_with_lovers();
  play->wait(119);
  EXPECT_EQ(world().count<Egg>(), 0);
  EXPECT_EQ(world().count<Flower>(), 0);
  // The egg comes on exactly the 120th frame of the wait, when the flowers have already gone.
  play->wait(1);
  EXPECT_EQ(world().count<Egg>(), 1);

  ASSERT_TRUE(play->wait_until([&] { return creature(1).sprite == spr_cheer; }, 96));
  play->wait(200);
  // Still one egg: laying used up the love of both, so they cannot go on to a second.
  EXPECT_EQ(world().count<Egg>(), 1);
  EXPECT_LT(creature(1).vlove + creature(2).vlove, 10);
}

TEST_F(Life, AFullGardenComesIntoHeatNoMore) {
  // The limit is 200 creatures. At 198 there is still room for an egg, at 200 there is none,
  // however ready the pairs are.
  for (const int crowd : {198, 200}) {
    // `save` lasts for the whole test, so the first crowd would otherwise be added to the second.
    save.garden.creatures.clear();
    for (int i = 0; i < crowd; ++i) {
      const int row = i / 22;
      // Rows of 22, with neighbours 40 apart, as close as the courting pair above. Even the last
      // of 200 stands at y = 40 + 28 * 9 = 292, on the upper part of the ground.
      add_creature({40 + 40.0 * (i % 22), 40 + 28.0 * row}).vlove = 100'001;
    }
    start();
    play->wait(300);
    EXPECT_EQ(world().exists<Egg>(), crowd < 200) << crowd;
  }
}

TEST_F(Life, ALoverWhosePartnerIsGoneWaitsForAnother) {
  start_with_lovers();
  creature(1).destroy();
  play->wait(200);
  // Back to waiting and not stuck in courtship, so that a new partner can still be found.
  EXPECT_EQ(creature(2).lover, Lover::in_heat);
  EXPECT_EQ(world().count<Egg>(), 0);
}

TEST_F(Life, FlyingUpOrDownUsesUpTheActionOnlyByTheStepsTaken) {
  struct Wall : GameEntity, Solid {
    explicit Wall(const Rect& area) { hit_box = area; }
  };
  add_creature();
  start();
  for (const bool boxed_in : {false, true}) {
    Deze& flier = settled();
    if (boxed_in) {
      // One wall just below the creature and one just above its body leave it no step up or down.
      world().spawn<Wall>(flier.position(), Rect{-30, 1, 30, 10});
      world().spawn<Wall>(flier.position(), Rect{-30, -35, 30, -25});
    }
    flier.start_action(spr_flydown, 600);
    play->wait(10);
    // Ten frames of free flight use up 5 each, 600 - 50 = 550. Between the walls no step is taken,
    // so nothing is used up.
    EXPECT_EQ(flier.vsleep, boxed_in ? 600 : 550) << boxed_in;
  }
}

TEST_F(Life, TheTuneEndsOnlyWhenThereIsATrumpetToLayDown) {
  add_creature();
  start();
  for (const bool with_trumpet : {false, true}) {
    const Fruit* trumpet = nullptr;
    if (with_trumpet)
      trumpet = &world().spawn<Fruit>(kOpenLawn, Packed<FruitRecord>{{}, spr_Trumpet});
    settled().start_action(spr_toyplay, 20);
    // The tune was started for 20, so 300 frames are plenty for it to end if it can. Without a
    // trumpet it must still be playing then.
    const bool ended = play->wait_until([&] { return creature().sprite != spr_toyplay; }, 300);
    EXPECT_EQ(ended, with_trumpet);
    if (!ended) continue;
    EXPECT_EQ(creature().sprite, spr_sit);
    // The trumpet is put down 10 in front of the creature, not left where it was spawned.
    EXPECT_EQ(trumpet->y, kOpenLawn.y + 10);
  }
}

TEST_F(Life, AChildEvolvesInItsCocoon) {
  Row<VazudRecord>& child = add_creature();
  child.staminalevel = 20;
  child.flylevel = 9;
  child.vdata = 150;
  child.vtime = 107'680;
  start();
  EXPECT_EQ(creature().evolving, Evolving::not_yet);
  play->wait(990);
  // Still a child after 990 frames; the change itself falls within the 120 that follow.
  EXPECT_EQ(creature().deze_evl, Evolution::child);
  ASSERT_TRUE(play->wait_until([&] { return creature().evolving == Evolving::done; }, 120));
  // Flying decides the outcome although staminalevel, 20, is higher than flylevel, 9.
  EXPECT_EQ(creature().deze_evl, Evolution::fly);
  EXPECT_EQ(creature().deze_type, Form::hero);
}

TEST_F(Life, ACocoonStartsOverWhenItsCreatureComesOutOfTheBackpack) {
  VazudRecord child;
  child.vnumber = 1;
  child.staminalevel = 20;
  // Old enough to evolve already, as the elder below is old enough to die, so both changes begin
  // as soon as they are out.
  child.vtime = 200'000;
  VazudRecord elder;
  elder.vnumber = 2;
  elder.deze_evl = Evolution::normal;
  elder.vtime = 1'900'000;
  save.backpack.vazud_inventory = {child, elder};
  start();
  for (int i = 0; i < 2; ++i) {
    // Rows count from 1. Once the child is out the elder has moved up to row 1, so the same call
    // takes it next.
    hand_of(play->game()).take_out(BackpackList::creatures, 1);
    play->wait(2);
  }
  play->wait(900);
  ASSERT_EQ(world().count<Deze>(), 2);
  // Only fading after 900 frames: the age reached in the backpack does not let the cocoon skip its
  // stages.
  EXPECT_EQ(creature(1).evolving, Evolving::fading_out);
  EXPECT_TRUE(creature(2).dieing);
}

TEST_F(Life, AnIdleCreatureBelowTheTelevisionSwitchesItOn) {
  add_creature();
  start();
  const TV& set = world().spawn<TV>(kOpenLawn - Vec2(0, 50));
  play->wait(5);
  ASSERT_FALSE(set.is_playing());
  creature().laziness = 0.001;  // Every whim comes at once, and this one has the last word.
  // Ends the present action, so that the creature picks a new one at once.
  creature().vsleep = 0;
  play->wait(2);
  EXPECT_EQ(creature().sprite, spr_back_still);
  // Keeps another whim from calling it away. The set comes on all the same, and is off again 20
  // frames later.
  settled();
  play->wait(230);
  EXPECT_TRUE(set.is_playing());
  play->wait(20);
  EXPECT_FALSE(set.is_playing());
}

TEST_F(Life, ASleeperTossesFruitOutOfItsReach) {
  add_creature();
  start();
  settled().start_action(spr_sleep, 2000);
  const Fruit& fruit = world().spawn<Fruit>(kOpenLawn + Vec2(5, 0), *find_row(spr_Fruit_Blue));
  play->wait(30);
  // The fruit began 5 away. It must come to rest beyond 40, and whole, so it was tossed and not
  // nibbled.
  EXPECT_GT(std::hypot(fruit.x - creature().x, fruit.y - creature().y), 40);
  EXPECT_EQ(fruit.speed, 0);
  EXPECT_EQ(fruit.hp, Fruit::kWhole);
}

TEST_F(Life, AnOldCreatureIsRebornUnlessItWasKickedTooOften) {
  // The two values lie on either side of the limit: 1999 kicks still allow a rebirth, 2000 do not.
  for (const double kicks : {1999, 2000}) {
    Row<VazudRecord>& elder = add_creature({kicks == 2000 ? 200 : 600, 260});
    elder.name = "Gramps";
    elder.vtime = 1'808'000;
    elder.deze_evl = Evolution::normal;
    elder.vabuse = kicks;
    elder.vrunstat = 3000;
    elder.racedata_m_2 = true;
  }
  start();
  ASSERT_TRUE(play->wait_until([&] { return !world().exists<Deze>(); }, 2600));
  // Two creatures died and left one egg, that of the elder with 1999 kicks.
  EXPECT_EQ(world().count<Egg>(), 1);
  ASSERT_TRUE(play->wait_until([&] { return world().exists<Deze>(); }));

  const Deze& reborn = *world().first<Deze>();
  EXPECT_EQ(reborn.name, "Gramps");
  EXPECT_EQ(reborn.evl_time, 1);
  // Half of the 1999 kicks is carried over, while only a hundredth of the 3000 running points is.
  EXPECT_EQ(reborn.vabuse, 999.5);
  EXPECT_EQ(reborn.vrunstat, 30);
  EXPECT_EQ(reborn.staminalevel, 4);
  EXPECT_TRUE(reborn.racedata_m_2);
}

TEST_F(Life, ADayAwayIsPaidOnceEvenIfTheGameIsLeftAtOnce) {
  Row<VazudRecord>& courier = add_creature();
  courier.job = Job::mail_courier;
  courier.vflystat = courier.vstaminastat = 3000;
  // Exactly one day before the clock the game is started with.
  save.progress.lastLoginDate = DateTime::from_local(kNow).plus_seconds(-24 * 3600);
  start();
  play->wait(30);
  // The day's work brings 104 on top of the 500 coins of a new game.
  EXPECT_EQ(play->state().coins, 604);

  play->quit();
  play->set_clock({.year = 2027, .month = 3, .day = 9, .hour = 20});
  play->restart();
  // Left again at once, before any frame is waited for. The second day must neither be lost by
  // this nor be paid again on the next start: 604 + 104 = 708.
  play->quit();
  play->restart();
  EXPECT_EQ(play->state().coins, 708);
}

TEST_F(Life, ADayAwayIsNotLostWhenTheGameDiesBehindTheTitleMenu) {
  Row<VazudRecord>& courier = add_creature();
  courier.job = Job::mail_courier;
  courier.vflystat = courier.vstaminastat = 3000;
  save.progress.lastLoginDate = DateTime::from_local(kNow).plus_seconds(-24 * 3600);
  // Built by hand because start() opens the garden with no menu in the way, and here the title
  // menu has to stay up.
  PreparedFiles prepared(save, seasoned_options(View::flat));
  Driver driver(prepared.files, {.clock = kNow});
  // 5 * 60 * 60 is 18,000 frames, five minutes, with one second to spare.
  driver.wait(5 * 60 * 60 + 60);  // The first autosave, with the menu still up.
  ASSERT_TRUE(driver.game().is_open(Overlay::main_menu));
  EXPECT_EQ(driver.state().coins, 604);

  driver.restart();  // Killed, without a word.
  driver.game().close(Overlay::main_menu);
  driver.wait(30);
  // The pay had been saved together with the new login date, so the day is neither lost nor
  // counted twice.
  EXPECT_EQ(driver.state().coins, 604);
}

TEST_F(Life, EachRacePrizeComesOnceHoweverManyWonIt) {
  for (const double x : {200, 600}) {
    Row<VazudRecord>& winner = add_creature({x, 260});
    // Both creatures have won all three races, six wins in all, yet one of each prize is laid out.
    winner.racedata_b_4 = winner.racedata_m_4 = winner.racedata_a_4 = true;
  }
  start();
  EXPECT_EQ(world().count<Ball>(), 1);
  EXPECT_EQ(world().count<TV>(), 1);
  EXPECT_EQ(world().count<Fruit>(), 1);
  EXPECT_TRUE(creature(2).sss);
}

TEST_F(Life, ATrumpetInTheBackpackIsTheOneTrumpet) {
  add_creature().racedata_m_4 = true;
  save.backpack.fruit_inventory.push_back({{.name = "Trumpet"}, spr_Trumpet});
  start();
  // Counts trumpets both on the ground and in the backpack, since a second one could turn up in
  // either place.
  const auto trumpets = [&] {
    int count = 0;
    for (const Fruit& fruit : world().all<Fruit>()) count += fruit.is_trumpet() ? 1 : 0;
    for (const auto& stored : hand_of(play->game()).backpack().fruit_inventory) {
      count += stored.sprite == spr_Trumpet ? 1 : 0;
    }
    return count;
  };
  // The first round looks at the start itself, and each later one at the garden after another
  // return.
  for (int entry = 0; entry < 4; ++entry) {
    EXPECT_EQ(trumpets(), 1) << "entry " << entry;
    play->come_back_after();
  }
}

TEST_F(Life, ASleeperWakesOnceItIsRested) {
  add_creature().vtire = 400;
  start();
  creature().start_action(spr_sleep, 2000);
  play->wait(340);
  // Not yet rested after 340 frames, so it has to sleep on; it must still wake by itself in the
  // end.
  EXPECT_EQ(creature().sprite, spr_sleep);
  EXPECT_TRUE(play->wait_until([&] { return creature().sprite != spr_sleep; }, 5000));
}

TEST_F(Life, NeighboursTalkAndTheirBubblesGoWithEitherOfThem) {
  add_creature();
  add_creature(kOpenLawn + Vec2(100, 0));
  start();
  const auto both_talk = [&] {
    // The check also puts the second creature back beside the first on every call, or the two
    // could wander apart before they talk.
    creature(2).move_to(creature(1).position() + Vec2(100, 0));
    return world().count<VazudChatBubble>() == 2;
  };
  ASSERT_TRUE(play->wait_until(both_talk, 6000));
  // The neighbour stands to the right, at a larger x, so the speaker has turned towards it.
  EXPECT_EQ(creature(1).facing, 1);
  creature(2).destroy();
  // The second bubble belongs to a creature that is still there, but it goes too, as its talk has
  // lost the other side.
  EXPECT_FALSE(world().exists<VazudChatBubble>());
}

TEST_F(Life, ABubbleAtTheWindowsEdgeIsMovedInsideIt) {
  constexpr std::string_view kLine = "Squish squish glop";
  // From the text's centre to the picture's sides, top and bottom, as drawn at 960 by 540.
  constexpr Rect kPictureReach{83, 53.5, 83, 66.5};
  add_creature();
  start();
  for (const Vec2 place : {Vec2(950, 30), Vec2(5, 300), Vec2(940, 530)}) {
    Deze& speaker = settled();
    speaker.move_to(place);
    VazudChatBubble::show(speaker, kLine);
    play->wait(2);
    // Far outside the window, so that a line that is not shown at all fails the checks below.
    Vec2 text{-1000, -1000};
    for (const ShownText& shown : play->texts()) {
      if (shown.text == kLine) text = shown.centre;
    }
    EXPECT_GE(text.x - kPictureReach.left, 0) << place.x;
    EXPECT_LE(text.x + kPictureReach.right, 960) << place.x;
    EXPECT_GE(text.y - kPictureReach.top, 0) << place.x;
    EXPECT_LE(text.y + kPictureReach.bottom, 540) << place.x;
  }
}

TEST_F(Life, In3dABubbleAtTheWindowsEdgeIsMovedInsideItToo) {
  constexpr std::string_view kLine = "Squish squish glop";
  constexpr double kInside = 20;
  add_creature();
  start(View::solid);
  for (const Vec2 pixel : {Vec2(950, 300), Vec2(5, 300), Vec2(940, 530)}) {
    play->move(pixel);
    play->wait(2);
    Deze& speaker = settled();
    // In 3D the place on the ground that shows at the pixel is not known beforehand, so the
    // pointer is moved there and the hand's position is used.
    speaker.move_to(hand_of(play->game()).position());
    VazudChatBubble::show(speaker, kLine);
    play->wait(2);
    bool shown_inside = false;
    for (const ShownText& shown : play->texts()) {
      shown_inside |=
          shown.text == kLine && play->state().gui_area().grown(-kInside).surrounds(shown.centre);
    }
    EXPECT_TRUE(shown_inside) << pixel.x << ", " << pixel.y;
  }
}

TEST_F(Life, NoCornerWallOrHedgeHoldsACreature) {
  add_creature();
  start();
  world().spawn<bush>({110, 70});
  // The corners and edges of the ground, a place in the hedge, and one absurdly far outside.
  for (const Vec2 spot : {Vec2(480, 0), Vec2(0, 0), Vec2(960, 0), Vec2(8, 300), Vec2(955, 300),
                          Vec2(100, 50), Vec2(-5000, 1e300), Vec2(959, 1079)}) {
    Deze& walker = creature();
    walker.move_to(spot);
    const auto is_free = [&] {
      // The creature must fit where it stands and be clear of hedges, though an overlap of up to 2
      // at its sides is let pass.
      return walker.place_free(walker.position()) &&
             world().touching<DecorativeBush>(walker.shape().bounds().grown(-2)) == nullptr;
    };
    play->wait(1);
    EXPECT_TRUE(play->wait_until(is_free, 300)) << spot.x << ", " << spot.y;
  }
}

TEST_F(Life, AFloaterInTheSeaFindsTheShore) {
  add_creature({200, 700});
  start();
  EXPECT_TRUE(is_float(creature().sprite));
  EXPECT_EQ(creature().z, -47);
  // The way to the shore is found by wandering, so the limit is generous.
  EXPECT_TRUE(play->wait_until([&] { return !is_in_pond(creature()); }, 100'000));
}

TEST_F(Life, AnAbsurdRecordLivesAndIsDrawnInBothViews) {
  // Huge values of both signs, so that upper and lower bounds are both put to the test.
  for (const double absurd : {1e300, -1e300}) {
    Row<VazudRecord>& row = add_creature();
    row.deze_type = Form{9};
    row.deze_evl = Evolution{-4};
    row.hat_type = row.mask_type = 99;
    row.vnumber = row.vmood = row.vtire = row.vlove = absurd;
    for (const Ability& each : kAbilities) {
      // Each ability names its four fields by member pointers, so one line fills them for every
      // ability in the list.
      row.*each.level = row.*each.points = row.*each.grade = row.*each.progress = absurd;
    }
  }
  for (const View view : {View::flat, View::solid}) {
    start(view);
    play->wait(2000);
    for (const Deze& each : world().all<Deze>()) {
      // Positions must stay within the ground of 960 by 1080, give or take 2. A position that is
      // not a number would fail as well.
      EXPECT_TRUE((Rect{-2, -2, 962, 1082}).contains(each.position()));
    }
  }
}

}  // namespace
}  // namespace radidode
