#include <algorithm>
#include <array>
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

  /// Where a double tap finds it, or its body shows, as the view has them.
  static std::array<Rect, 2> picture_of(const Deze& creature) {
    return {creature.screen_box(), static_cast<const DoubleTappable&>(creature).drawn_box()};
  }

  bool shows(const Deze& creature) const {
    const Rect& view = play->world().view;
    const auto [tapped, drawn] = picture_of(creature);
    return tapped.overlaps(view) || drawn.overlaps(view);
  }

  /// The middle of what a double tap finds of its body within the window, in window pixels.
  Vec2 showing_part_of(const Deze& creature) const {
    const Rect& view = play->world().view;
    const auto [tapped, drawn] = picture_of(creature);
    const Rect part{std::max({tapped.left, drawn.left, view.left}),
                    std::max({tapped.top, drawn.top, view.top}),
                    std::min({tapped.right, drawn.right, view.right}),
                    std::min({tapped.bottom, drawn.bottom, view.bottom})};
    return (part.centre() - view.origin()) * Vec2(screen_.display) / view.size();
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

TEST_P(SignReach, AMenuStaysWhileAnyOfItsCreatureShowsAndClosesOnceNoneDoes) {
  // The flat view pans it over the top edge; the camera, which sees the lawn to the horizon, past
  // the bottom one.
  const bool flat = GetParam().view == View::flat;
  enter(GetParam());
  seat(pip(), ground_showing_at({0.35, flat ? 0.2 : 0.75}));
  open_menu_of(pip());
  ASSERT_NE(shown("Sell"), nullptr);

  // The pointer rests where it opened the menu, and the view pans until the creature's foot has
  // just left the window while the rest of it shows at the edge, and then until none of it shows.
  const Key away = flat ? Key::s : Key::w;
  play->key_down(away);
  ASSERT_TRUE(play->wait_until([&] { return !window().surrounds(play->window_position(pip())); }));
  ASSERT_TRUE(shows(pip()));
  EXPECT_EQ(pip().menu_open, 16);
  EXPECT_FALSE(pip().menu_close);
  ASSERT_TRUE(play->wait_until([&] { return !shows(pip()); }));
  play->key_up(away);
  play->wait(20);
  EXPECT_EQ(pip().menu_open, 0);
  EXPECT_EQ(shown("Sell"), nullptr);
}

// Its foot lies just outside the window: below the bottom edge in 2D, left of the corner icon, and
// past the right edge through the camera, where the player has panned right.
TEST_P(SignReach, ADoubleTapOnTheShowingPartOfACreatureAtTheEdgeOpensItsMenu) {
  const bool flat = GetParam().view == View::flat;
  enter(GetParam());
  const Rect view = play->world().view;
  seat(pip(), flat ? Vec2(view.left + 0.4 * view.width(), view.bottom + 21)
                   : ground_showing_at({1.02, 0.6}));
  ASSERT_FALSE(window().surrounds(play->window_position(pip())));
  double_press_at(showing_part_of(pip()));
  play->wait(kMenuOpening);
  EXPECT_EQ(pip().menu_open, 16);
  EXPECT_NE(shown("Pet"), nullptr);
}

TEST_P(SignReach, TheMenusHintKeepsItOpenWhileItsPagesAreTurnedAndAsItCloses) {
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
  ASSERT_NE(shown("Close"), nullptr);
  press_at(shown("Close")->centre);
  play->wait(20);
  ASSERT_EQ(shown("Close"), nullptr);
  EXPECT_NE(shown("Pet"), nullptr) << "the pointer rests where the hint's button was";

  // Once it moves on over the lawn, far from the creature, the menu goes.
  const Vec2 lawn = play->pixel_of(pip().position() + Vec2(300, 0));
  if (GetParam().pointer == Pointer::mouse) {
    play->move(lawn);
  } else {
    play->touch(0, lawn);
    play->wait(2);
    play->lift(0);
  }
  play->wait(20);
  EXPECT_EQ(pip().menu_open, 0);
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
