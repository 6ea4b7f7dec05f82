/*
 * Plays the jewel game on its board of six by six, by drags, keys and painted colours. SetUp()
 * starts a game, waits until the board is full and still, and recolours it so that nothing
 * matches. A test then paints a match in white and waits for a tick, when matches are found and a
 * life is lost if there are none. Points follow some frames after the tick, once the matched balls
 * are removed.
 */
#include <gmock/gmock.h>

#include "minigames/slide/ball.h"
#include "minigames/slide/board.h"
#include "minigames/slide/fireworks.h"
#include "minigames/slide/slide_controller.h"
#include "support/arcade.h"

namespace radidode {
namespace {

using Ball = Minigame4_Ball;

constexpr int kFullBoard = 36;
constexpr int kLongestTick = 128;

/// Cells count from (0, 0) at the top left.
Vec2 cell(int column, int row) {
  // The half leads to the middle of the cell, where a press lands well inside the ball.
  return slide::to_scene(slide::kBoard.origin() + (Vec2(column, row) + 0.5) * slide::grid_size);
}

/// Begins on a full board that has just settled, on which no two neighbours are alike.
class Slide : public testing::Test, public ArcadeVisit {
 protected:
  void SetUp() override {
    enter_game(Scene::MiniGame4);
    start();
    ASSERT_TRUE(wait_until([this] { return is_full_and_still(); }, 8 * kLongestTick));
    unmatch();
  }

  Minigame4_Controller& slide() { return *world().first<Minigame4_Controller>(); }
  // Answers the nearest ball, which is a neighbour if the cell is empty, so it is exact only on a
  // full board at rest.
  Ball& ball(int column, int row) { return *world().nearest<Ball>(cell(column, row)); }

  bool is_full_and_still() {
    // Both checks are needed, since a board that is still being filled can have a moment with
    // nothing falling.
    return world().count<Ball>() == kFullBoard &&
           world().find<Ball>([](const Ball& each) { return each.falling; }) == nullptr;
  }

  /// Leaves out white, the last colour, for the tests to paint with.
  void unmatch() {
    for (int i = 0; i < kFullBoard; ++i) {
      // The colour number grows by 1 to the right and by 3 downwards, modulo 7, so neighbours
      // differ: (2, 1) gets 5, (3, 1) gets 6 and (2, 2) gets 1.
      ball(i % 6, i / 6).v_color = kJewelColors.at((i % 6 + 3 * (i / 6)) % 7);
    }
  }

  void paint_white(std::initializer_list<Pixels> cells) {
    for (const Pixels at : cells) ball(at.x, at.y).v_color = kWhite;
  }

  void wait_for_tick() {
    const int before = slide().counter;
    ASSERT_TRUE(wait_until([&] { return slide().counter != before; }));
  }
};

TEST_F(Slide, AGameFromTheChooserToTheGarden) {
  paint_white({{0, 5}, {1, 5}, {2, 4}});
  // Pulls the third white ball down into the bottom row, which completes the three.
  drag(pixel_of(cell(2, 4)), pixel_of(cell(2, 5)), 4);
  pause();
  // Ten ticks' time passes in the pause and must cost no life, as the four lives below show.
  wait(10 * kLongestTick);
  start();
  wait_for_tick();
  // The points come 32 frames after the tick, so one frame earlier there are still none.
  wait(31);
  EXPECT_TRUE(shows("GP: 0"));
  wait(1);
  EXPECT_TRUE(shows("GP: 3"));
  EXPECT_TRUE(shows("Lives: XXXX"));
  EXPECT_FALSE(shows("Combo!"));

  ASSERT_TRUE(wait_until([this] { return is_full_and_still(); }));
  // The balls that dropped in could match by chance, which would spare a life in the count below.
  unmatch();
  for (int life = 3; life >= 0; --life) {
    wait_for_tick();
    EXPECT_EQ(slide().life, life);
  }
  // The game goes on with no life left and ends only at the next tick without a match.
  EXPECT_EQ(state().minigame_finished, ArcadePhase::playing);
  ASSERT_TRUE(wait_for_game_over(kLongestTick));
  EXPECT_EQ(leave_and_expect_banked(), 3);
}

TEST_F(Slide, ADragCarriesABallAlongButNeverAcrossACorner) {
  const std::array before{&ball(1, 2), &ball(2, 2), &ball(3, 2)};
  drag(pixel_of(cell(1, 2)), pixel_of(cell(3, 2)), 12);
  wait(2);
  // The carried ball ends at column 3, and the two that it passed each moved one column to the
  // left.
  EXPECT_THAT(before, testing::ElementsAre(&ball(3, 2), &ball(1, 2), &ball(2, 2)));

  const Ball* corner = &ball(4, 4);
  // One frame covers the whole diagonal, so no cell beside the ball is visited on the way.
  drag(pixel_of(cell(4, 4)), pixel_of(cell(5, 5)), 1);
  wait(2);
  EXPECT_EQ(&ball(4, 4), corner);
}

TEST_F(Slide, ABallRemovedAmidASwapDoesNotStopTheOthersFalling) {
  hold(pixel_of(cell(0, 5)));
  glide(pixel_of(cell(1, 5)), 1);
  // The ball disappears while the pointer still holds the swap, and those above the gap must fall
  // all the same.
  ball(0, 5).destroy();
  release();
  wait(2);
  EXPECT_NE(world().find<Ball>([](const Ball& each) { return each.falling; }), nullptr);
}

TEST_F(Slide, FourAlikeGiveALifeBack) {
  state().show_particles = true;
  slide().life = 2;
  paint_white({{2, 2}, {3, 2}, {2, 3}, {3, 3}});
  wait_for_tick();
  EXPECT_EQ(slide().life, 3);
  EXPECT_TRUE(shows("Combo!"));
  EXPECT_EQ(world().count<Firework>(), 6);
  wait(60);
  EXPECT_EQ(state().minigame1score, 4);
  EXPECT_FALSE(world().exists<Firework>());
}

TEST_F(Slide, AtATickInEveryFrameAMatchIsStillRemovedAndTheGameEnds) {
  paint_white({{0, 0}, {1, 0}, {2, 0}});
  // Each press of the key shortens the tick, until there is one in every frame.
  for (int i = 0; i < 20; ++i) key(Key::up);
  const Handle<Ball> matched = ball(0, 0);
  ASSERT_TRUE(wait_until([&] { return matched->destroyme; }));
  for (int frame = 0; frame < 30; ++frame) {
    // New ticks keep finding the marked balls during these frames. If they began the removal
    // afresh each time, the points would never come.
    ASSERT_TRUE(matched && matched->destroyme) << frame;
    wait(1);
  }
  EXPECT_EQ(state().minigame1score, 3);
  EXPECT_TRUE(wait_for_game_over(3000));
}

TEST_F(Slide, ThePointerFindsTheBallsInAPannedView) {
  key_down(Key::right);
  wait(12);
  key_up(Key::right);
  // Makes sure that the view has really moved, or the drag would prove nothing about panning.
  ASSERT_GT(world().view.left, 100);
  const Ball* carried = &ball(3, 3);
  drag(pixel_of(cell(3, 3)), pixel_of(cell(4, 3)), 4);
  wait(2);
  EXPECT_EQ(&ball(4, 3), carried);
}

}  // namespace
}  // namespace radidode
