#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/camera/camera_rig.h"
#include "core/hand/hand.h"
#include "garden/goods/fruit.h"
#include "minigames/dojo/arena.h"
#include "minigames/rock_paper_scissors/controller.h"
#include "minigames/rock_paper_scissors/layout.h"
#include "support/arcade.h"

// What a drag moves: the 2D garden under the finger, and in the arenas nothing but the game.

namespace radidode {
namespace {

enum class Device { mouse, touch };

/// A case's name: the window, the zoom and how it is played.
std::string shape_name(Pixels display, int zoom_notches, std::string_view played) {
  return fmt::format("{}x{}_{}{}_{}", display.x, display.y, zoom_notches < 0 ? "out" : "in",
                     std::abs(zoom_notches), played);
}

/// One finger, or the mouse's left button: each call runs a frame.
class Finger {
 public:
  Finger(Driver& play, Device device) : play_(play), device_(device) {}

  void put_down(Vec2 at) {
    if (device_ == Device::mouse) {
      play_.move(at);
      play_.press();
    } else {
      play_.touch(0, at);
    }
    play_.wait(1);
  }
  void slide_to(Vec2 at) {
    device_ == Device::mouse ? play_.move(at) : play_.touch(0, at);
    play_.wait(1);
  }
  void slide_by(Vec2 stride, int frames) {
    for (int i = 0; i < frames; ++i) slide_to(play_.game().input.pointer() + stride);
  }
  void lift() { lift_at(play_.game().input.pointer()); }
  /// With its last move in the same frame.
  void lift_at(Vec2 at) {
    play_.move(at);
    device_ == Device::mouse ? play_.release() : play_.lift(0);
    play_.wait(1);
  }

 private:
  Driver& play_;
  Device device_;
};

struct Window {
  Pixels display;    ///< The window fits it.
  int zoom_notches;  ///< Up, in.
  Device device;
};

class DragPan : public testing::TestWithParam<Window> {
 protected:
  DragPan() : play(quiet_save(), View::flat, {.display = GetParam().display}) {
    const int notches = GetParam().zoom_notches;
    for (int i = 0; i < std::abs(notches); ++i) {
      play.wheel(notches > 0 ? 1 : -1);
      play.wait(1);
    }
    play.wait(10);
  }

  /// How far the point of the garden that was under the pointer shows from it now.
  double slip(Vec2 ground) {
    return distance_between(play.pixel_of(ground), play.game().input.pointer());
  }

  Playthrough play;
  Finger finger{play, GetParam().device};
  Vec2 start = Vec2(play.state().gui_size()) * Vec2(0.6, 0.4);
};

INSTANTIATE_TEST_SUITE_P(, DragPan,
                         testing::Values(Window{{960, 540}, 20, Device::mouse},
                                         Window{{960, 540}, -20, Device::touch},
                                         Window{{1920, 1080}, 0, Device::mouse},
                                         Window{{1920, 1080}, 20, Device::touch},
                                         Window{{1920, 1080}, -20, Device::mouse},
                                         Window{{3840, 2160}, 20, Device::mouse},
                                         Window{{3840, 2160}, -20, Device::touch}),
                         [](const testing::TestParamInfo<Window>& named) {
                           const Window& each = named.param;
                           return shape_name(each.display, each.zoom_notches,
                                             each.device == Device::mouse ? "mouse" : "touch");
                         });

TEST_P(DragPan, TheGardenStaysUnderASlowFingerAndStaysPutWhenItIsHeldStill) {
  constexpr double kSlack = 1.5;  // Window pixels.
  ASSERT_EQ(play.state().gui_size(), Vec2(GetParam().display));
  const Vec2 ground = play.game().window_to_view(start);
  finger.put_down(start);
  // A creep, then a walk: 200 pixels across in all.
  for (int frame = 0; frame < 80; ++frame) {
    finger.slide_by(frame < 40 ? Vec2(-1, 0.5) : Vec2(-4, 2), 1);
    ASSERT_LT(slip(ground), kSlack) << frame;
  }
  play.wait(30);
  EXPECT_LT(slip(ground), kSlack);
  finger.lift();
  play.wait(90);
  EXPECT_LT(slip(ground), kSlack);
}

TEST_P(DragPan, AFlickGlidesOnAboutTenTimesItsLastMotion) {
  // A move in every frame, and then as a mouse or a finger may also send them: two in a frame and
  // none in the next, the last with the release.
  for (const bool uneven : {false, true}) {
    const Vec2 stride = uneven ? Vec2(-20, 10) : Vec2(20, -10);  // Window pixels a frame.
    const Vec2 ground = play.game().window_to_view(start);
    finger.put_down(start);
    finger.slide_by(stride * 0.5, 4);
    for (int frame = 0; frame < 6; ++frame) {
      if (!uneven) {
        finger.slide_by(stride, 1);
      } else if (frame % 2 == 0) {
        finger.slide_by(stride * 2.0, 1);
      } else {
        play.wait(1);
      }
    }
    EXPECT_LT(slip(ground), 1.5) << uneven;
    const Vec2 let_go = play.game().input.pointer() + (uneven ? stride * 2.0 : Vec2{});
    finger.lift_at(let_go);
    play.wait(150);
    EXPECT_NEAR(distance_between(play.pixel_of(ground), let_go + stride * 10.0), 0, 3) << uneven;
  }
}

struct Carry {
  Pixels display;    ///< The window fits it.
  int zoom_notches;  ///< Up, in; the 3D camera keeps its own.
  View view;
};

/// A fruit held on the lawn, the view settled at its zoom.
class CarryScroll : public testing::TestWithParam<Carry> {
 protected:
  static constexpr Vec2 kSpot{330, 290};
  static constexpr double kPixelsPerUnit = 80;  ///< The pointer's reach for a drift of one a frame.

  CarryScroll() : play(quiet_save(), GetParam().view, {.display = GetParam().display}) {
    const int notches = GetParam().zoom_notches;
    for (int i = 0; i < std::abs(notches); ++i) {
      play.wheel(notches > 0 ? 1 : -1);
      play.wait(1);
    }
    play.world().spawn<Fruit>(kSpot, *find_row(spr_Fruit_Blue));
    play.wait(10);
    play.hold(play.pixel_of(kSpot), 8);
  }

  bool flat() const { return GetParam().view == View::flat; }
  /// Where the 2D view looks, as the design screen shows the garden, or the 3D camera's target.
  Vec2 looked_at() {
    if (flat()) return -play.pixel_of({}) / play.state().fit_scale();
    return play.game().camera_target()->position();
  }
  Vec2 in_window(Vec2 share) { return play.state().gui_size() * share; }

  Playthrough play;
};

INSTANTIATE_TEST_SUITE_P(
    , CarryScroll,
    testing::Values(Carry{{960, 540}, 0, View::flat}, Carry{{960, 540}, 20, View::flat},
                    Carry{{960, 540}, -20, View::flat}, Carry{{1920, 1080}, 0, View::flat},
                    Carry{{1920, 1080}, 20, View::flat}, Carry{{3840, 2160}, 0, View::flat},
                    Carry{{3840, 2160}, -20, View::flat}, Carry{{960, 540}, 0, View::solid},
                    Carry{{1920, 1080}, 0, View::solid}, Carry{{3840, 2160}, 0, View::solid}),
    [](const testing::TestParamInfo<Carry>& named) {
      const Carry& each = named.param;
      return shape_name(each.display, each.zoom_notches, each.view == View::flat ? "2D" : "3D");
    });

TEST_P(CarryScroll, TheViewDriftsTowardThePointerAtThePaceOfTheDesignScreen) {
  ASSERT_TRUE(hand_of(play.game()).holds_something());
  // A quarter of the way up from the bottom edge, and an eighth to the left of the middle.
  const Vec2 share{0.375, 0.75};
  play.glide(in_window(share), 5);
  play.wait(5);
  constexpr double kFrames = 30;
  const Vec2 before = looked_at();
  play.wait(static_cast<int>(kFrames));
  const Vec2 pace = (looked_at() - before) / kFrames;
  const Vec2 reach = (share - Vec2(0.5, 0.5)) * kDesignSize;
  EXPECT_NEAR(pace.x, reach.x / kPixelsPerUnit, 0.01);
  EXPECT_NEAR(pace.y, reach.y / kPixelsPerUnit, 0.01);
}

TEST_P(CarryScroll, ALongCarryStopsWhereADragWould) {
  play.glide(in_window({0.99, 0.99}), 5);
  play.wait(900);
  ASSERT_TRUE(hand_of(play.game()).holds_something());
  const double right = play.state().garden_width;
  if (flat()) {
    // Short of the limit by a frame's drift at the corner, at most.
    const Rect& view = play.world().view;
    const Vec2 step = view.size() / 2.0 / kPixelsPerUnit;
    EXPECT_NEAR(view.right, right / 2 + 1500, step.x);
    EXPECT_NEAR(view.bottom, 1200, step.y);
  } else {
    const Vec2 step = kDesignSize / 2.0 / kPixelsPerUnit;
    EXPECT_NEAR(looked_at().x, right, step.x);
    EXPECT_NEAR(looked_at().y, 2 * play.state().garden_height, step.y);
  }
}

struct Arena {
  Scene scene;
  Rect floor;
};

/// An arena in 3D, its game under way.
class ArenaCamera : public testing::TestWithParam<Arena> {
 protected:
  ArenaCamera() {
    play.enter(GetParam().scene);
    play.wait(6);
    play.start();
    play.wait(120);  // Past the countdown of Rock/Paper/Scissors.
  }

  const Rect& floor() { return GetParam().floor; }

  /// Where the middle of the arena shows in the window.
  Vec2 centre_shown() { return play.pixel_of(floor().centre()); }

  /// Whether the floor lies under the middle of the window.
  bool floor_in_the_middle() {
    constexpr double kAside = 30;  // The camera looks a little to the right of its target.
    play.move(play.state().gui_size() / 2.0);
    play.wait(2);
    return floor().grown(kAside).contains(play.state().ground_pointer());
  }

  ArcadeVisit play{View::solid};
};

INSTANTIATE_TEST_SUITE_P(, ArenaCamera,
                         testing::Values(Arena{Scene::MiniGame1, Rect::at({}, kDesignSize)},
                                         Arena{Scene::rm_Dojo,
                                               Rect::around(kRingCentre, Vec2(2 * kRingRadius))}),
                         [](const testing::TestParamInfo<Arena>& named) {
                           return std::string(traits_of(named.param.scene).name);
                         });

TEST_P(ArenaCamera, AThrowOrADragOnTheRingLeavesTheCameraWhereItWas) {
  ASSERT_TRUE(play.state().D3D_Enable);
  const Vec2 shown = centre_shown();
  const bool booth = GetParam().scene == Scene::MiniGame1;
  for (const Device device : {Device::mouse, Device::touch}) {
    const auto* controller = play.world().first<MiniGame3_Controller>();
    const int pool = booth ? controller->trianglecount : 0;
    Finger finger(play, device);
    finger.put_down(play.pixel_of(booth ? booth::kTokenPlaces.at(1) : kRingCentre));
    play.wait(6);
    if (booth) {
      EXPECT_EQ(controller->trianglecount, pool - 1) << "the token is thrown";
    }
    finger.slide_by({-12, 3}, 30);
    finger.lift();
    play.wait(120);
    EXPECT_NEAR(distance_between(centre_shown(), shown), 0, 1e-6);
  }
}

TEST_P(ArenaCamera, NeitherTheMiddleButtonNorTheKeysLoseTheArena) {
  for (const Vec2 stride : {Vec2(30, 20), Vec2(-30, -20)}) {
    play.move(play.state().gui_size() / 2.0);
    play.press(MouseButton::middle);
    for (int frame = 0; frame < 20; ++frame) {
      play.move(play.game().input.pointer() + stride);
      play.wait(1);
    }
    play.release(MouseButton::middle);
    play.wait(120);
    EXPECT_TRUE(floor_in_the_middle()) << stride.x;
  }
  for (const Key key : {Key::left, Key::up, Key::right, Key::down}) {
    play.key_down(key);
    play.wait(120);
    play.key_up(key);
    EXPECT_TRUE(floor_in_the_middle()) << static_cast<int>(key);
  }
}

}  // namespace
}  // namespace radidode
