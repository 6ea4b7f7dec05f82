/*
 * Sends wheel, middle-button and arrow-key input to the garden with a chosen overlay up, then
 * compares the world's view rectangle before and after. A Road pairs that overlay with whether the
 * view should change. The shared fixture sets the scene, and each derived fixture has its own
 * table of cases, since the kinds of input don't all stop at the same overlays.
 */
#include "art/store.h"
#include "store/store_game.h"
#include "support/drawn.h"

// Keys, the wheel and the middle button take roads of their own, settled where the left button's
// is: the world gets only what no overlay above it takes.

namespace radidode {
namespace {

enum class Above { nothing, open_store, keyboard, main_menu };

struct Road {
  std::string_view name;
  Above above;
  bool world_takes_it;

  friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
};

class Roads : public StoreGame, public testing::WithParamInterface<Road> {
 protected:
  static constexpr Vec2 kOnLawn{600, 300};

  void enter_under(Above above) {
    enter_garden();
    play->move(kOnLawn);
    if (above == Above::open_store) use("Store");
    if (above == Above::keyboard) {
      play->tap(where_drawn(*play, spr_stats_button).centre());
      // The panel needs time to slide out before the creature's name on it can be used to bring up
      // the keyboard.
      play->wait(kSlide * 2);
      use("Pip");
    }
    if (above == Above::main_menu) play->key(Key::escape);
    // Puts the pointer back over the lawn, wherever the steps above left it.
    play->move(kOnLawn);
    play->wait(5);
    // Checked both ways: the keyboard is up in its own case and absent in the others.
    ASSERT_EQ(play->game().is_open(Overlay::keyboard), above == Above::keyboard);
  }

  Rect view() { return play->world().view; }
};

std::string name_of(const testing::TestParamInfo<Road>& road) {
  return std::string(road.param.name);
}

class WheelRoad : public Roads {};

INSTANTIATE_TEST_SUITE_P(, WheelRoad,
                         testing::Values(Road{"OnTheLawn", Above::nothing, true},
                                         Road{"OnTheOpenStore", Above::open_store, true},
                                         Road{"UnderTheKeyboard", Above::keyboard, false},
                                         Road{"UnderTheMenu", Above::main_menu, false}),
                         name_of);

TEST_P(WheelRoad, ZoomsTheGardenUnlessAnOverlayHoldsItBack) {
  enter_under(GetParam().above);
  // With the store up the wheel turns at x 80, not 600, and the garden must still zoom.
  if (GetParam().above == Above::open_store) play->move({80, 300});
  play->wait(2);
  const Rect before = view();
  play->wheel(1);
  play->wait(2);
  // Zooming in shows less of the world, so the view gets narrower.
  EXPECT_EQ(view().width() < before.width(), GetParam().world_takes_it);
}

class MiddleRoad : public Roads {};

INSTANTIATE_TEST_SUITE_P(, MiddleRoad,
                         testing::Values(Road{"OnTheLawn", Above::nothing, true},
                                         Road{"UnderTheKeyboard", Above::keyboard, false},
                                         Road{"UnderTheMenu", Above::main_menu, false}),
                         name_of);

TEST_P(MiddleRoad, PansTheGardenUnlessAnOverlayHoldsItBack) {
  enter_under(GetParam().above);
  const Rect before = view();
  play->press(MouseButton::middle);
  play->glide(kOnLawn + Vec2(-200, -100), 10);
  play->release(MouseButton::middle);
  play->wait(2);
  EXPECT_EQ(view().left != before.left, GetParam().world_takes_it);
}

class KeyRoad : public Roads {};

// Unlike the wheel and the middle button, the arrows still reach the garden under the main menu.
INSTANTIATE_TEST_SUITE_P(, KeyRoad,
                         testing::Values(Road{"InTheGarden", Above::nothing, true},
                                         Road{"UnderTheMenu", Above::main_menu, true},
                                         Road{"WhileTyping", Above::keyboard, false}),
                         name_of);

TEST_P(KeyRoad, ArrowsPanTheGardenUnlessTheKeyboardTakesThem) {
  enter_under(GetParam().above);
  const Rect before = view();
  play->key_down(Key::right);
  play->wait(10);
  play->key_up(Key::right);
  play->wait(1);
  EXPECT_EQ(view().left > before.left, GetParam().world_takes_it);
}

}  // namespace
}  // namespace radidode
