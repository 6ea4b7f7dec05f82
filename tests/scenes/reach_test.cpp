#include <optional>

#include "scenes/pointing.h"

// A sign menu stays with the thing it belongs to, and only the world's pointer moves it to close.

namespace radidode {
namespace {

using testing::Values;

constexpr int kMenuOpening = 45;

class SignReach : public PointingGame, public testing::WithParamInterface<Screen> {
 protected:
  SignReach() { add_creature("Bo").x = 300; }

  /// How far from its owner a menu stays open, in window pixels.
  Vec2 reach() const { return Vec2(256) * Vec2(screen_.display) / play->world().view.size(); }

  void open_menu_of(Deze& creature) {
    double_press_at(play->window_position(creature));
    play->wait(kMenuOpening);
  }
};

INSTANTIATE_TEST_SUITE_P(, SignReach,
                         Values(Screen{View::flat, {960, 540}, Pointer::mouse},
                                Screen{View::flat, {960, 540}, Pointer::finger},
                                Screen{View::flat, {1920, 1080}, Pointer::mouse},
                                Screen{View::flat, {1920, 1080}, Pointer::finger},
                                Screen{View::solid, {960, 540}, Pointer::mouse},
                                Screen{View::solid, {960, 540}, Pointer::finger},
                                Screen{View::solid, {1920, 1080}, Pointer::mouse},
                                Screen{View::solid, {1920, 1080}, Pointer::finger}));

TEST_P(SignReach, AMenuWhoseCreatureIsPannedOutOfSightCloses) {
  // The flat view pans it over the top edge; the camera, which sees the lawn to the horizon, past
  // the bottom one.
  const bool flat = GetParam().view == View::flat;
  enter(GetParam());
  seat(pip(), ground_showing_at({0.6, flat ? 0.2 : 0.75}));
  open_menu_of(pip());
  ASSERT_NE(shown("Sell"), nullptr);

  // The pointer rests where it opened the menu, and the view pans until the creature has just left
  // the window: its signs would stay in sight at the edge there, near the pointer.
  const Key away = flat ? Key::s : Key::w;
  play->key_down(away);
  ASSERT_TRUE(play->wait_until([&] { return !window().surrounds(play->window_position(pip())); }));
  play->key_up(away);
  play->wait(20);
  EXPECT_EQ(pip().menu_open, 0);
  EXPECT_EQ(shown("Sell"), nullptr);
}

TEST_P(SignReach, TheMenusHintKeepsItOpenWhileItsPagesAreTurned) {
  enter(GetParam(), {Hint::creature_menu});
  seat(pip(), ground_showing_at({0.25, 0.4}));
  open_menu_of(pip());
  for (int page = 1; page < 6; ++page) {
    const ShownText* next = shown("Next");
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(Rect::around(play->window_position(pip()), 2.0 * reach()).surrounds(next->centre));
    reach_and_press(next->centre);
    play->wait(15);
    EXPECT_NE(shown("Pet"), nullptr) << "page " << page;
  }
  EXPECT_NE(shown("Close"), nullptr);
}

class OwnerReach : public SignReach {};

INSTANTIATE_TEST_SUITE_P(, OwnerReach,
                         Values(Screen{View::flat, {960, 540}, Pointer::mouse},
                                Screen{View::flat, {1920, 1080}, Pointer::finger}));

// Signs at the window's edge are moved inward; the lawn beside them is no nearer the creature.
TEST_P(OwnerReach, TheReachIsMeasuredFromTheCreatureNotFromItsSigns) {
  enter(GetParam());
  seat(pip(), {940, 300});
  open_menu_of(pip());
  ASSERT_NE(shown("Pet"), nullptr);
  const Vec2 lawn = play->pixel_of({940 - 300, 300});
  ASSERT_LT(shown("Pet")->centre.x, play->window_position(pip()).x) << "the signs moved inward";
  reach_and_press(lawn);
  play->wait(20);
  EXPECT_EQ(pip().menu_open, 0);
}

TEST_P(SignReach, TheSaleQuestionNearTheBottomLiesClearOfYesAndNo) {
  enter(GetParam());
  seat(pip(), ground_showing_at({0.7, 0.97}));
  open_menu_of(pip());
  ASSERT_NE(shown("Sell"), nullptr);
  press_at(shown("Sell")->centre);
  play->wait(20);
  std::optional<ShownText> question;
  for (const ShownText& each : play->texts()) {
    if (each.text.starts_with("Are you sure")) question = each;
  }
  ASSERT_TRUE(question);
  for (const std::string_view answer : {"Yes", "No"}) {
    ASSERT_NE(shown(answer), nullptr);
    EXPECT_FALSE(box_of(*question).overlaps(box_of(*shown(answer)))) << answer;
  }
  const Rect inside = window();
  const Rect asked = box_of(*question);
  EXPECT_TRUE(inside.contains(asked.origin()) && inside.contains({asked.right, asked.bottom}));
}

}  // namespace
}  // namespace radidode
