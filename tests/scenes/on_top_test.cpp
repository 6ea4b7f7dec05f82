/*
 * Double taps where two things overlap and checks which of them answers. Each layout first places
 * the pair, then works out a point from their boxes on screen, and asserts that the point really
 * is a contested one before pressing there. A point is found in view coordinates and converted to
 * the window's for the press. Two layouts cover overlapping drawings; a separate test covers a
 * point that both boxes hold but neither drawing does.
 */
#include "scenes/pointing.h"
#include "services/bulletin/billboard.h"
#include "services/npcs/visitors.h"

// Of the things under a double tap, the one drawn on top there answers; where none is drawn at
// the point, the nearest does.

namespace radidode {
namespace {

enum class Layout { doctor_behind_board, creature_behind_creature };

struct Case {
  Layout layout;
  Screen screen;
};

// Lets the test framework print a case readably when it fails.
std::ostream& operator<<(std::ostream& out, const Case& each) {
  return out << (each.layout == Layout::doctor_behind_board ? "doctor behind the board, "
                                                            : "creature behind another, ")
             << each.screen;
}

class OnTop : public PointingGame, public testing::WithParamInterface<Case> {
 protected:
  OnTop() { add_creature("Bo").x = 300; }

  Vec2 in_window(Vec2 view_point) const {
    const Rect& view = play->world().view;
    // Moves the view's corner to zero, then scales to the window, so the middle of the view lands
    // in the middle of the window whatever the two sizes are.
    return (view_point - view.origin()) * play->state().gui_size() / view.size();
  }

  static Rect drawn(const DoubleTappable& thing) { return thing.drawn_box(); }

  void enter_in(const Screen& screen) {
    // As the player met it; a browser starts every game flat.
    if (screen.view == View::flat && screen.pointer == Pointer::finger) {
      // The platform has to be set before the game is entered.
      settings.platform = {.system = System::other, .in_browser = true};
    }
    enter(screen);
    // Sends all the creatures to a far spot, so that none stands near the things under test.
    for (Deze& creature : play->world().all<Deze>()) seat(creature, {900, 80});
  }
};

INSTANTIATE_TEST_SUITE_P(
    , OnTop,
    testing::Values(
        Case{Layout::doctor_behind_board, {View::flat, {1001, 333}, Pointer::finger}},
        Case{Layout::doctor_behind_board, {View::solid, {960, 540}, Pointer::finger}},
        Case{Layout::creature_behind_creature, {View::flat, {960, 540}, Pointer::mouse}},
        Case{Layout::creature_behind_creature, {View::solid, {1920, 1080}, Pointer::finger}}));

TEST_P(OnTop, WhatIsDrawnOnTopAtThePointAnswers) {
  enter_in(GetParam().screen);
  if (GetParam().layout == Layout::doctor_behind_board) {
    const Billboard& board = *play->world().first<Billboard>();
    Vazud_NPC_Doctor& doctor = *play->world().first<Vazud_NPC_Doctor>();
    // Twelve pixels higher up the ground puts the doctor behind the board.
    doctor.move_to(board.position() - Vec2(0, 12));
    // Sitting for so long keeps the doctor in place through the waits.
    doctor.start_action(spr_sit, 1e6);
    play->wait(2);
    const Rect face = drawn(board);
    const Rect body = drawn(doctor);
    // Where the board hides the doctor.
    const Rect hidden{std::max(face.left, body.left), std::max(face.top, body.top),
                      std::min(face.right, body.right), std::min(face.bottom, body.bottom)};
    // Without a real overlap the tap would prove nothing.
    ASSERT_TRUE(hidden.width() > 0 && hidden.height() > 0);
    const Vec2 point = hidden.centre();
    double_press_at(in_window(point));
    play->wait(20);
    EXPECT_NE(shown("Bulletin"), nullptr);
    EXPECT_EQ(shown("The Doctor is in!"), nullptr);
    return;
  }
  Deze& behind = pip();
  Deze& before = *named<Deze>("Bo");
  const Vec2 spot = ground_showing_at({0.4, 0.5});
  seat(behind, spot);
  // Thirty pixels further down the ground, so it is drawn in front.
  seat(before, spot + Vec2(0, 30));
  // High on the one before, where it hides the one behind and both take a double tap.
  const std::array<Rect, 4> areas{before.screen_box(), drawn(before), behind.screen_box(),
                                  drawn(behind)};
  Rect both = areas[0];
  for (const Rect& area : areas) {
    // Narrows to the area common to all four boxes: where both creatures take a tap and both are
    // drawn.
    both = {std::max(both.left, area.left), std::max(both.top, area.top),
            std::min(both.right, area.right), std::min(both.bottom, area.bottom)};
  }
  ASSERT_TRUE(both.width() > 0 && both.height() > 4);
  // Two pixels below the top of the shared area, which is why it must be more than 4 high.
  const Vec2 point{both.centre().x, both.top + 2};
  // Going by distance would pick the creature behind, so only the order of drawing can give the
  // right answer.
  ASSERT_LT(distance_between(point, behind.screen_position()),
            distance_between(point, before.screen_position()))
      << "the one behind stands nearer the point";
  double_press_at(in_window(point));
  play->wait(45);
  EXPECT_EQ(before.menu_open, 16);
  EXPECT_EQ(behind.menu_open, 0);
}

// Below their feet, where their boxes reach but neither is drawn.
TEST_F(OnTop, WhereNeitherIsDrawnTheNearestAnswers) {
  enter_in({View::flat, {960, 540}, Pointer::mouse});
  Deze& nearer = pip();
  Deze& drawn_later = *named<Deze>("Bo");
  seat(nearer, {400, 300});
  seat(drawn_later, {450, 306});
  // About 49.4 pixels from the first seat and 51.2 from the second, so the first is nearer by a
  // little, though the second stands lower and is drawn later.
  const Vec2 point{418, 346};
  ASSERT_TRUE(nearer.screen_box().surrounds(point) && drawn_later.screen_box().surrounds(point));
  // If either were drawn here, the order of drawing would decide and not the distance.
  ASSERT_FALSE(drawn(nearer).surrounds(point) || drawn(drawn_later).surrounds(point));
  double_press_at(in_window(point));
  play->wait(45);
  EXPECT_EQ(nearer.menu_open, 16);
  EXPECT_EQ(drawn_later.menu_open, 0);
}

}  // namespace
}  // namespace radidode
