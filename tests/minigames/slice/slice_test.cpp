/*
 * Plays the slicing game with fingers and pointer, and counts the points, lives and pieces that
 * come of it. The fixture starts a game; hang() puts a target in the air, swipe() draws fingers
 * across it, and cut() does both. The game keeps tossing things of its own meanwhile, so rest()
 * empties the air while time passes, or a fruit that falls could cost a life and upset the counts.
 */
#include "art/slice.h"

#include <gtest/gtest.h>

#include "art/goods.h"
#include "minigames/slice/flying_fruit.h"
#include "minigames/slice/slice_controller.h"
#include "minigames/slice/stains.h"
#include "support/arcade.h"

namespace radidode {
namespace {

using WholeFruit = MiniGame3_Slice_Fruit;
using Piece = MiniGame3_Slice_FruitSliced;

constexpr Throwable kFruit{spr_Fruit_Blue, Juice{kBlue, kBlue}};
constexpr Throwable kTnt{spr_TNT, std::nullopt};

class Slice : public testing::Test, public ArcadeVisit {
 protected:
  Slice() {
    enter_game(Scene::MiniGame3);
    start();
  }

  MiniGame_Controller_SliceGame& slice() { return *world().first<MiniGame_Controller_SliceGame>(); }

  /// Hangs it still in the air.
  Entity& hang(const Throwable& kind, Vec2 at) {
    auto& thing = world().spawn<WholeFruit>(at, slice(), Toss{.kind = kind});
    thing.gravity = 0;
    return thing;
  }

  /// Each finger sweeps from left to right across its point, all at once.
  void swipe(std::initializer_list<Vec2> points) {
    // The first touch puts the finger down, and the short step from -70 to -60 uses up the first
    // move, which does not cut. The step from -20 to 20 then crosses the point itself.
    for (const double offset : {-70, -60, -20, 20, 60}) {
      int finger = 0;
      for (const Vec2 point : points) touch(finger++, pixel_of(point + Vec2(offset, 0)));
      wait(1);
    }
    // The fingers are lifted so that the next swipe begins with a new press.
    for (int finger = 0; finger < std::ssize(points); ++finger) lift(finger);
    wait(1);
  }

  /// Lets time pass with nothing left in the air.
  void rest(int frames) {
    for (; frames > 0; --frames) {
      // Clearing comes before each frame, so nothing stays in the air long enough to fall out of
      // the scene.
      world().destroy_all<FlyingFruit>();
      wait(1);
    }
  }

  void cut(const Throwable& kind, Vec2 at = {300, 200}) {
    hang(kind, at);
    swipe({at});
  }
};

TEST_F(Slice, AGameFromTheChooserToTheGarden) {
  const auto target = [this] {
    return world().find<WholeFruit>([](const WholeFruit& each) {
      // Picks a fruit near the top of its flight, where it hardly moves between being found and
      // being cut.
      return !each.is_tnt() && each.y < 400 && std::abs(each.velocity().y) < 1;
    });
  };
  ASSERT_TRUE(wait_until([&] { return target() != nullptr; }));
  swipe({target()->position()});
  // The fruit itself gives 2, and the swipe may catch others on its way.
  ASSERT_GE(state().minigame1score, 2);
  EXPECT_TRUE(shows("Score: " + std::to_string(slice().points)));

  const Handle<Piece> piece = *world().first<Piece>();
  pause();
  const Vec2 paused_at = piece->position();
  wait(600);
  EXPECT_EQ(piece->position(), paused_at);
  start();
  wait(1);
  EXPECT_NE(piece->position(), paused_at);

  ASSERT_TRUE(wait_for_game_over(3000));
  EXPECT_GE(leave_and_expect_banked(), 2);
}

TEST_F(Slice, SeveralFingersCutAtOnceAndNothingBetweenThem) {
  for (const Vec2 at : {Vec2(200, 100), Vec2(700, 100), Vec2(450, 400)}) hang(kFruit, at);
  // This one hangs on the line between the first two fingers, so it would be cut if their points
  // were joined into one stroke.
  const Handle<Entity> between = hang(kFruit, {450, 100});
  swipe({{200, 100}, {700, 100}, {450, 400}});
  // The first cut gives 2 and each further one in the combo gives one more.
  EXPECT_EQ(slice().points, 2 + 3 + 4);
  EXPECT_TRUE(shows("2x Combo!#3x Combo!"));
  EXPECT_EQ(world().count<Piece>(), 6);
  EXPECT_TRUE(between);
}

TEST_F(Slice, OnlyTheSecondMoveOfAPressedPointerCuts) {
  // A Handle turns false once its fruit is gone, where the reference from hang() would dangle.
  const Handle<Entity> fruit = hang(kFruit, {300, 200});
  move(pixel_of({100, 100}));
  // The fruit hangs halfway along this path. The pointer crosses it three times: unpressed, then
  // as the first move of the press, then as the second, and only the last one cuts.
  glide(pixel_of({500, 300}));
  hold();
  glide(pixel_of({100, 100}), 1);
  EXPECT_TRUE(fruit);
  glide(pixel_of({500, 300}), 1);
  EXPECT_FALSE(fruit) << "a swipe cuts along its whole length, however fast";
}

TEST_F(Slice, AComboEndsWithTimeOrWithTnt) {
  cut(kFruit);
  rest(20);
  cut(kFruit);
  // Twenty frames ended the combo, so the second fruit gives 2 again and not 3.
  EXPECT_EQ(slice().points, 2 + 2);
  cut(kTnt, {600, 100});
  EXPECT_TRUE(shows("-1 life"));
  EXPECT_EQ(slice().lives, 2);
  cut(kFruit, {600, 300});
  // This fruit follows the TNT at once, yet it gives 2, because the TNT ended the combo.
  EXPECT_EQ(slice().points, 2 + 2 + 2);
  rest(45);
  EXPECT_FALSE(shows("-1 life"));
}

TEST_F(Slice, PiecesCanBeCutTwiceMoreButNotAtOnce) {
  constexpr Vec2 kAt{300, 200};
  cut(kFruit, kAt);
  // Two halves, then four quarters, then eight crumbs that stay whole.
  for (const int pieces : {2, 4, 8, 8}) {
    EXPECT_EQ(world().count<Piece>(), pieces);
    // Cutting the whole fruit gives 2 and each piece cut after it gives 1: 2, then 2 + 2, then 4 +
    // 4. The crumbs add nothing.
    EXPECT_EQ(slice().points, pieces);
    for (Piece& piece : world().all<Piece>()) {
      piece.move_to(kAt);
      // The pieces are brought back to one point and stopped there, so that one swipe meets them
      // all.
      piece.speed = piece.gravity = 0;
    }
    // A fresh piece cannot be cut straight away, so the next swipe has to wait.
    wait(15);
    swipe({kAt});
  }
}

TEST_F(Slice, EveryFiftyPointsGiveALife) {
  // 23 + 2 reaches 25, which is announced but gives no life. 48 + 2 reaches 50 and turns three
  // lives into four.
  slice().points = 23;
  cut(kFruit);
  EXPECT_TRUE(shows("25 Sliced!"));
  EXPECT_EQ(slice().lives, 3);
  rest(45);
  slice().points = 48;
  cut(kFruit);
  EXPECT_TRUE(shows("50 Sliced!#+1 Life!"));
  EXPECT_TRUE(shows("XXXX"));
}

TEST_F(Slice, FallenFruitCostsALifeAndFallenTntDoesNot) {
  // Starts just above the lower edge and moves 10 a frame, so it is out of the scene within the
  // four frames.
  hang(kTnt, {300, 630}).set_velocity({0, 10});
  wait(4);
  EXPECT_EQ(slice().lives, 3);
  hang(kFruit, {300, 630}).set_velocity({0, 10});
  wait(4);
  EXPECT_EQ(slice().lives, 2);
  EXPECT_FALSE(world().exists<WholeFruit>());
}

TEST_F(Slice, JuiceFollowsTheSwipeInAnyWindowAndItsStainLasts) {
  // The window is resized before the clean picture is taken, so that both pictures have the same
  // size.
  host().window().resize({1920, 1080});
  rest(2);
  const Image clean = screenshot();
  hang(kFruit, {700, 400});
  move(pixel_of({560, 400}));
  hold();
  glide(pixel_of({690, 400}), 13);
  const auto* splatter = world().first<MiniGame3_SurfaceParticles>();
  ASSERT_NE(splatter, nullptr);
  // The glide covers 130 in 13 frames, so two frames are 20 and a tenth of that is 2, whatever the
  // window's scale.
  EXPECT_NEAR(splatter->friction, 2, 0.1) << "a tenth of two frames' travel in the scene";
  release();

  rest(60);
  pause();
  start();
  // The score is set back because its text would also make the pictures differ.
  slice().points = 0;
  rest(1);
  EXPECT_FALSE(world().exists<Splash>());
  EXPECT_NE(screenshot().pixels, clean.pixels);
}

}  // namespace
}  // namespace radidode
