/*
 * Plays the flying minigame headlessly, one frame at a time, through simulated keys and touches,
 * and checks launch, steering, catching and the clock. `Flight` enters the game from the arcade
 * and starts it, but leaves the creature in the catapult, so a test that needs free flight calls
 * `launch()` first. After that the tests set the shared clock, the controller's timer or the
 * flyer's place directly, let a frame or more pass and read what changed. The wide-window test
 * works on a bare `ArcadeVisit`, because it needs the traffic and not the flyer.
 */
#include <gtest/gtest.h>

#include "minigames/fly/catapult.h"
#include "minigames/fly/controller.h"
#include "minigames/fly/flyer.h"
#include "minigames/fly/incoming.h"
#include "minigames/fly/scenery.h"
#include "support/arcade.h"

namespace radidode {
namespace {

constexpr Vec2 kStickCentre{91, 430};
constexpr Vec2 kMidAir{480, 270};
// The scoring test counts on the last entry of the table being worth two points, so reordering the
// table breaks it.
constexpr Incoming kTwoPointFruit = kIncoming.back();

/// A started game of Fly, with the creature still in the catapult. Its clock holds 2000 frames.
class Flight : public ArcadeVisit {
 public:
  explicit Flight(const HeadlessSettings& settings = {}, View view = View::flat,
                  const SaveData& save = arcade_save())
      : ArcadeVisit(view, settings, save) {
    enter_game(Scene::MiniGame2);
    start();
    // Both lookups come after the scene has been entered, since the flyer and the controller
    // belong to that scene's world.
    flyer = world().first<MiniGame2_Vazud>();
    controller = world().first<MiniGame2_P_Controller>();
  }

  MiniGame2_Vazud* flyer = nullptr;
  MiniGame2_P_Controller* controller = nullptr;

  // Returned by reference, so that tests can set the remaining frames as well as read them.
  double& clock() { return state().minigametimer; }
  double score() { return state().minigame1score; }

  /// By key or by stick, whichever the platform has.
  void launch() {
    // Up on the stick is a touch 70 above its centre. The finger lifts after two frames, and the
    // 30 frames that follow cover the whole ride out of the catapult, which another test bounds at
    // 5 frames to begin and 25 to end.
    touch(0, kStickCentre + Vec2(0, -70));
    key(Key::up);
    wait(2);
    lift(0);
    wait(30);
  }

  /// Steers by stick or keys to the height of a fruit ahead, until one is caught.
  bool catch_a_fruit(bool by_stick) {
    // Needs a score of 0 on entry, otherwise the loop ends at once and the result is true without
    // a catch. The 900 frames keep a missed fruit from hanging the test.
    for (int frame = 0; frame < 900 && score() == 0; ++frame) {
      const auto* fruit = world().find<MiniGame2_O>(
          [this](const MiniGame2_O& it) { return it.kind.points > 0 && it.x > flyer->x; });
      // Y grows downwards, so a negative gap means the fruit is higher than the middle of the
      // body. With no fruit ahead the gap is 0, which centres the stick and releases both keys.
      const double gap = fruit != nullptr ? fruit->y - flyer->shape().bounds().centre().y : 0;
      if (by_stick) {
        // The clamp keeps the touch within 70 of the centre: a fruit 200 below gives a touch at y
        // 500, not 630.
        touch(0, kStickCentre + Vec2(0, std::clamp(gap, -70.0, 70.0)));
      } else {
        // Inside 24 either way both keys are up, so the flyer doesn't flutter around the fruit's
        // height. A gap of 30 holds Down and lets go of Up, so the two are not held together.
        gap < -24 ? key_down(Key::up) : key_up(Key::up);
        gap > 24 ? key_down(Key::down) : key_up(Key::down);
      }
      wait(1);
    }
    // Whichever way it steered, all input is released here, so the caller goes on with nothing
    // held.
    lift(0);
    key_up(Key::up);
    key_up(Key::down);
    wait(10);
    return score() > 0;
  }

  /// What one frame does to the clock with nothing else in the sky.
  double clock_change_with(std::optional<Incoming> thing = {}, Vec2 from_foot = {}) {
    // Clearing the sky first means that only `thing`, if given, can alter the clock beyond its
    // normal countdown of 1. The offset is added to the flyer's position just before the frame
    // runs.
    world().destroy_all<MiniGame2_O>();
    if (thing) world().spawn<MiniGame2_O>(flyer->position() + from_foot, *thing);
    const double before = clock();
    wait(1);
    return clock() - before;
  }

  // The distance flown in one frame under the keys or touch now held. Starting from the same point
  // in mid-air makes the results comparable, and the 0.1 that the flyer sinks in a frame is taken
  // out, so expected values can be plain steering vectors.
  Vec2 stride() {
    constexpr Vec2 kSinking{0, 0.1};
    flyer->move_to(kMidAir);
    wait(1);
    return flyer->position() - kMidAir - kSinking;
  }
};

TEST(Fly, IsPlayedFromTheChooserToTheBankOnEveryKindOfDevice) {
  for (const Platform platform : {Platform{}, Platform{System::android}, Platform{System::ios},
                                  Platform{System::android, true}}) {
    Flight flight({.platform = platform}, View::solid);
    flight.launch();
    ASSERT_TRUE(flight.catch_a_fruit(platform.is_phone()));

    flight.pause();
    // Read after `pause()` has returned, because the pieces of a game still take a few steps once
    // a pause is asked for.
    const double clock = flight.clock();
    const Vec2 place = flight.flyer->position();
    flight.wait(60);
    EXPECT_EQ(flight.clock(), clock);
    EXPECT_EQ(flight.flyer->position(), place);
    flight.start();
    flight.wait(2);
    EXPECT_NE(flight.clock(), clock);
    // The visit began in the solid view, yet the game itself has to run flat.
    EXPECT_FALSE(flight.state().D3D_Enable);

    // 9000 is also the clock's ceiling, so at one per frame even a full clock would run out within
    // this wait.
    ASSERT_TRUE(flight.wait_for_game_over(9000));
    EXPECT_GT(flight.leave_and_expect_banked(), 0);
  }
}

TEST(Fly, InAWideWindowTrafficComesAndGoesOutOfSight) {
  ArcadeVisit play(View::flat, {.platform = {.system = System::other, .in_browser = true},
                                .display = {3840, 1080}});
  play.wait(90);  // Until the stats panel has slid away from the chooser's icon.
  play.enter_game(Scene::MiniGame2);
  play.start();
  const Rect view = play.world().view;
  // Guards the test's premise: the view must reach well past the scene's left edge, or the checks
  // on coming and going would prove nothing.
  ASSERT_LT(view.left, -400);
  play.key(Key::up);
  ASSERT_TRUE(play.wait_until([&] { return play.world().exists<MiniGame2_O>(); }));
  EXPECT_GT(play.world().first<MiniGame2_O>()->x, view.right);

  play.world().destroy_all<MiniGame2_O>();
  // The view's edge decides, not the scene's: 20 inside it the missile survives a frame, 40
  // outside it is gone after one.
  play.world().spawn<MiniGame2_O>({view.left + 20, -300}, kMissile);
  play.wait(1);
  ASSERT_TRUE(play.world().exists<MiniGame2_O>());
  play.world().first<MiniGame2_O>()->x = view.left - 40;
  play.wait(1);
  EXPECT_FALSE(play.world().exists<MiniGame2_O>());
}

TEST(Fly, WaitsInTheCatapultWithAClockSetByTheWings) {
  // Two frames for three points: 2250 gives 1500 and 6000 gives 4000. 90000 would give 60000, but
  // 4000 is the most the wings can set.
  for (const auto& [points, frames] : {std::pair{2250, 1500}, {6000, 4000}, {90000, 4000}}) {
    SaveData save = arcade_save();
    save.garden.creatures[0].vflystat = points;
    Flight flight({}, View::flat, save);
    flight.wait(200);
    EXPECT_EQ(flight.clock(), frames);
    EXPECT_EQ(flight.flyer->sprite, spr_cry);
    EXPECT_FALSE(flight.world().exists<MiniGame2_O>());
    EXPECT_EQ(flight.world().count<CatapultPart>(), 4);
  }
}

TEST(Fly, TheLaunchIsNotSteeredAndHappensOnce) {
  Flight flight;
  const Vec2 seat = flight.flyer->position();
  // Down also sets off the launch. Holding it all the way shows that steering is ignored on the
  // path, since the flyer still ends more than 150 above its seat.
  flight.key_down(Key::down);
  ASSERT_TRUE(flight.wait_until([&] { return flight.flyer->is_on_path(); }, 5));
  ASSERT_TRUE(flight.wait_until([&] { return !flight.flyer->is_on_path(); }, 25));
  flight.key_up(Key::down);
  EXPECT_LT(flight.flyer->y, seat.y - 150);
  flight.wait(40);
  EXPECT_FALSE(flight.flyer->is_on_path());
  EXPECT_FALSE(flight.world().exists<CatapultPart>());
}

// Up alone gives 8 upwards, and Down with Right gives the diagonal at the same speed of 8, not a
// faster one. Left beats W outright, Right beats A, A with D cancels W too, and Shift halves 8 to
// 4. With no keys the flyer drifts 0.25 to the right.
TEST(Fly, KeysSteerByFamilyAndTheLaterRuleWins) {
  const std::vector<std::pair<std::vector<Key>, Vec2>> cases{
      {{Key::w}, {0, -8}},
      {{Key::down, Key::right}, unit_vector(315) * 8.0},
      {{Key::w, Key::left}, {-8, 0}},
      {{Key::a, Key::d, Key::w}, {0, 0}},
      {{Key::a, Key::right}, {8, 0}},
      {{Key::d, Key::shift}, {4, 0}},
      {{}, {0.25, 0}},
  };
  Flight flight;
  flight.launch();
  for (const auto& [keys, expected] : cases) {
    for (const Key key : keys) flight.key_down(key);
    // A key has to be held for the shortest press before its effect is measured. The case without
    // keys needs no such wait.
    if (!keys.empty()) flight.wait(Input::kShortestPress);
    EXPECT_NEAR(distance_between(flight.stride(), expected), 0, 1e-6) << expected.x;
    for (const Key key : keys) flight.key_up(key);
  }
}

TEST(Fly, TheStickFollowsItsFingerAnywhereAndKeepsTheFlyerInView) {
  Flight flight({.platform = {System::android}});
  // On a phone neither the Up key nor a touch away from the stick launches, so the waiting sprite
  // stays.
  flight.key(Key::up);
  flight.touch(1, kMidAir);
  flight.wait(5);
  EXPECT_EQ(flight.flyer->sprite, spr_cry);
  flight.launch();

  // 37.5 from the centre gives half speed, 4. A finger 600 away still steers, but at no more than
  // the full 8.
  flight.touch(2, kStickCentre + Vec2(37.5, 0));
  flight.wait(1);
  EXPECT_NEAR(flight.stride().x, 4, 1e-6);
  flight.touch(2, kStickCentre + Vec2(600, 0));
  flight.wait(1);
  EXPECT_NEAR(flight.stride().x, 8, 1e-6);
  flight.wait(100);
  // After 100 frames of holding right the flyer rests at the scene's edge, give or take one full
  // stride.
  EXPECT_NEAR(flight.flyer->x, kDesignSize.x, 8);

  // Letting go makes the flyer slow down rather than stop dead: it still moves after 4 frames and
  // stands still after 8.
  flight.lift(2);
  flight.wait(4);
  EXPECT_GT(flight.flyer->speed, 0);
  flight.wait(4);
  EXPECT_EQ(flight.flyer->speed, 0);
}

TEST(Fly, TheBodyCatchesFruitForPointsAndTime) {
  constexpr Vec2 kOnTheHead{0, -75};
  Flight flight;
  flight.launch();
  // A fruit 45 below the flyer's position is out of reach, so the clock loses just its usual 1.
  EXPECT_EQ(flight.clock_change_with(kTwoPointFruit, {0, 45}), -1);
  // Below 5 on the timer a catch pays the plain two points. It adds 200 to the clock, which shows
  // as 199 after the frame's own 1.
  flight.controller->time = 4.9;
  EXPECT_EQ(flight.clock_change_with(kTwoPointFruit, kOnTheHead), 199);
  EXPECT_EQ(flight.score(), 2);
  // From 5 on the same fruit pays double, taking the score from 2 to 6. The clock is set near its
  // top to show that a catch can't lift it past 9000.
  flight.controller->time = 5;
  flight.clock() = 8950;
  flight.clock_change_with(kTwoPointFruit);
  EXPECT_EQ(flight.score(), 6);
  flight.clock_change_with();
  EXPECT_EQ(flight.clock(), 9000);
}

TEST(Fly, MissilesAndStrayingCostTime) {
  Flight flight;
  flight.launch();
  // The limits lie between -40 and -30 above and between 570 and 580 below. Beyond them a frame
  // costs 3 instead of 1.
  for (const auto& [height, change] : {std::pair{-30, -1}, {-40, -3}, {570, -1}, {580, -3}}) {
    flight.flyer->y = height;
    EXPECT_EQ(flight.clock_change_with(), change) << height;
  }
  flight.flyer->move_to(kMidAir);
  // A hit takes 1000 on top of the frame's 1. The clock began at 2000 and the launch used some of
  // that, so a second hit empties it.
  EXPECT_EQ(flight.clock_change_with(kMissile), -1001);
  flight.clock_change_with(kMissile);
  EXPECT_TRUE(flight.wait_for_game_over(2));
}

TEST(Fly, GustsShowOnceTheClockHasRunLowAndNothingPilesUp) {
  SaveData save = arcade_save();
  save.garden.creatures[0].vflystat = 6000;
  Flight flight({}, View::flat, save);
  World& world = flight.world();
  const auto gust_shows = [&] {
    return world.find<MiniGame2_L>([](const Entity& gust) { return gust.visible; }) != nullptr;
  };
  flight.launch();
  flight.flyer->x = -500;
  EXPECT_FALSE(flight.wait_until(gust_shows, 900));
  EXPECT_FALSE(world.exists<MiniGame2_Cl>());
  // After 900 frames the total stays small, which holds only if things that have passed are
  // removed.
  EXPECT_LT(world.count<MiniGame2_L>() + world.count<MiniGame2_O>(), 25);

  // One frame below 2000 is enough to bring on the gusts for good: refilling the clock to 4000
  // doesn't call them off.
  flight.clock() = 1999;
  flight.wait(1);
  flight.clock() = 4000;
  flight.wait(400);
  EXPECT_TRUE(gust_shows());
}

}  // namespace
}  // namespace radidode
