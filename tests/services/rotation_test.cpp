/*
 * Turns a phone's browser window between lying and standing while the calendar or the keyboard is
 * open, and checks that layout, place and typed text survive. SetUp enters the garden lying down,
 * and turn resizes the window of the running game.
 */
#include <gmock/gmock.h>

#include "services/garden_visit.h"
#include "services/keyboard/keyboard.h"

namespace radidode {
namespace {

constexpr Pixels kLying{915, 360};
constexpr Pixels kStanding{390, 844};

/// A phone's browser, turned with something open.
class Rotation : public GardenVisit {
 protected:
  void SetUp() override {
    // The settings and the creature must be in place before arrive, which enters the garden with
    // them.
    settings.platform = {.system = System::other, .in_browser = true};
    settings.display = kLying;
    add_creature("Pip");
    arrive();
  }

  void turn(Pixels window) const {
    play->host().window().resize_by_player(window);
    play->wait(2);
  }
};

TEST_F(Rotation, TheCalendarKeepsItsCornerOrItsPlaceAndComesBackToIt) {
  // The undragged round comes first, because a dragged calendar keeps its new place when opened
  // again.
  for (const bool dragged : {false, true}) {
    SCOPED_TRACE(dragged ? "dragged" : "where it starts");
    open(BulletinMode::calendar);
    if (dragged) play->drag(where("W"), {460, 150});
    play->wait(2);
    EXPECT_THAT(play->layout_faults(), testing::IsEmpty());
    const Vec2 lying = where("W");

    turn(kStanding);
    EXPECT_THAT(play->layout_faults(), testing::IsEmpty());
    // In the corner, below the photo, which stands in the upper half.
    EXPECT_GT(where("W").x, kStanding.x / 2);
    EXPECT_GT(where("W").y, kStanding.y / 2);
    turn(kLying);
    EXPECT_EQ(where("W"), lying);
    play->game().close(Overlay::bulletin);
  }
}

TEST_F(Rotation, RenamingGoesOnBehindTheKeyboardAndThePanelStaysOpen) {
  first_creature().become_selected();
  const double scale = play->state().fit_scale();
  // The button lies 32 layout units from the right and top edges, so both distances are scaled to
  // window pixels.
  play->tap(Vec2(kLying.x - 32 * scale, 32 * scale));  // The stats button.
  play->wait(30);
  play->click("Pip");
  play->wait(1);
  play->click("b");

  // Upright, the phone asks to be turned back, and the renaming waits beneath.
  turn(kStanding);
  EXPECT_TRUE(play->state().vsout);
  ASSERT_TRUE(play->game().is_open(Overlay::keyboard));
  turn(kLying);
  EXPECT_TRUE(play->state().vsout);
  ASSERT_TRUE(play->game().is_open(Overlay::keyboard));
  EXPECT_THAT(play->layout_faults(), testing::IsEmpty());
  // The b was typed before the turns and the o after them, so Pipbo shows that the first letter
  // was kept.
  play->click("o");
  play->tap(KeyLayout(play->state().gui_size()).box_of(SpecialKey::enter).centre());
  play->wait(2);
  EXPECT_FALSE(play->game().is_open(Overlay::keyboard));
  EXPECT_TRUE(play->state().vsout);
  EXPECT_TRUE(play->shows("Pipbo"));
}

}  // namespace
}  // namespace radidode
