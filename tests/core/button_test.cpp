#include "core/ui/button.h"

#include "core/bare_game.h"

namespace radidode {
namespace {

constexpr Vec2 kSpot{480, 300};

/// Two pages, each with one button on the same spot: a tap on the first turns to the second.
struct Pages : GameEntity {
  void draw_gui(DrawList& out) override {
    const Button button{.at = kSpot, .text = page == 0 ? "Easy" : "Curre"};
    state = check_for_button_gui(*this, out, button);
    if (state == ButtonState::clicked) ++page;
  }

  int page = 0;
  ButtonState state = ButtonState::idle;
};

class Buttons : public BareGame {
 protected:
  Buttons() { start(); }
};

TEST_F(Buttons, OnlyAPointerThatStillRestsThereLightsTheButtonThatComesInPlace) {
  for (const bool by_touch : {false, true}) {
    SCOPED_TRACE(by_touch ? "touch" : "mouse");
    const Handle<Pages> pages = game->world.spawn<Pages>({});
    wait(2);
    host->send(PointerMoved{.position = kSpot, .by_touch = by_touch});
    button(true);
    button(false);
    wait(4);
    ASSERT_EQ(pages->page, 1);
    wait(2);
    EXPECT_EQ(pages->state, by_touch ? ButtonState::idle : ButtonState::hovered);

    // A finger that goes down again lights it, and its lift clicks it.
    host->send(PointerMoved{.position = kSpot, .by_touch = by_touch});
    button(true);
    wait(1);
    EXPECT_EQ(pages->state, ButtonState::hovered);
    button(false);
    wait(4);
    EXPECT_EQ(pages->page, 2);
    pages->destroy();
    wait(1);
  }
}

}  // namespace
}  // namespace radidode
