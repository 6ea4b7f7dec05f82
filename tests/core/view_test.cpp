/*
 * Checks what part of the scene is in view, and how wheel, pinch, drag, keys, window size and full
 * screen change it in 2D and 3D. Key m switches between the two views and escape applies the
 * display options, so several tests use them as steps. Most changes are taken up on the next
 * frame, which is why a wait follows them. In 2D the view rectangle itself moves and grows; in 3D
 * it stays fixed and the camera moves instead.
 */
#include "core/bare_game.h"
#include "core/camera/camera_rig.h"

namespace radidode {
namespace {

class View : public BareGame {
 protected:
  View() { start(); }

  const Rect& view() { return game->world.view; }

  // A hundred notches, one a frame, are enough to run into the zoom limit from either end.
  void spin_wheel(int notches) {
    for (int i = 0; i < 100; ++i) {
      host->send(WheelTurned{notches});
      wait(1);
    }
  }

  void drag(Vec2 stride, int frames) {
    const Vec2 from{480, 300};
    move(from);
    button(true);
    for (int i = 1; i <= frames; ++i) {
      wait(1);
      // Measured from the starting point and not from the last position, so the pointer covers
      // exactly `frames` strides.
      move(from + stride * (1.0 * i));
    }
    wait(1);
    button(false);
    // Time for the glide after the release to run out.
    wait(120);
  }
};

TEST_F(View, TheWheelAndAPinchZoomAboutTheCentreWithinLimits) {
  spin_wheel(1);
  // The limits are half and twice the plain view of 960 by 540, about the same centre.
  EXPECT_EQ(view(), Rect::around({480, 270}, {480, 270}));
  spin_wheel(-1);
  EXPECT_EQ(view(), Rect::around({480, 270}, {1920, 1080}));

  button(true);
  host->send(ButtonChanged{.point = 1, .down = true});
  for (int i = 1; i <= 5; ++i) {
    wait(1);
    host->send(PointerMoved{1, {50 * i, 0}});
  }
  wait(1);
  // Each 50 that the second finger moves away narrows the view by 16, as one notch of the wheel
  // does: 1920 - 80 = 1840.
  EXPECT_EQ(view().width(), 1920 - 5 * 16);
}

TEST_F(View, TheGroundFollowsADragAndGlidesOn) {
  drag({3, 0}, 10);
  // Ten strides of 3 drag the ground by 30 and the glide adds as much again. The second drag does
  // the same with 100, taking the left edge from -60 to -260.
  EXPECT_NEAR(view().left, -60, 0.1);
  drag({10, 0}, 10);
  EXPECT_NEAR(view().left, -260, 0.1);
}

TEST_F(View, In3dTheWheelTheKeysAndADragMoveTheCamera) {
  key(Key::m);
  const Viewer& viewer = *game->world.first<Viewer>();
  spin_wheel(1);
  EXPECT_EQ(Vec2(viewer.cz, viewer.av), Vec2(30, 265));
  spin_wheel(-1);
  EXPECT_EQ(Vec2(viewer.cz, viewer.av), Vec2(405, 610));

  const CameraTarget& target = *game->camera_target();
  key(Key::a);
  EXPECT_EQ(target.position(), Vec2(445, 270));
  // Dragging up pulls the ground along, so the target moves down the scene, towards a larger y.
  drag({0, -10}, 10);
  EXPECT_GT(target.y, 400);
  EXPECT_EQ(view(), Rect::at({}, {960, 540}));
}

TEST_F(View, ThePointerFindsTheGroundUnderItAtAnyWindowSizeInEitherView) {
  constexpr Vec2 kWindow{1000, 800};
  constexpr Vec2 kGround{300, 200};
  host->window().resize_by_player(kWindow);
  for (int pass = 0; pass < 2; ++pass) {
    wait(1);
    // Works backwards from the ground to a window pixel: the point is projected into the view,
    // taken from the view's corner, and scaled by window over view. The hand must then come out at
    // the same ground point.
    move((game->to_view({kGround, 0}) - view().origin()) * kWindow / view().size());
    wait(2);
    EXPECT_NEAR(distance_between(hand_of(*game).position(), kGround), 0, 1e-6) << pass;
    key(Key::m);
  }
}

TEST_F(View, In2dTheViewTakesTheWindowsShapeAboutTheSameCentreAndZoomsInIt) {
  struct Case {
    Pixels window;
    Vec2 shown;  ///< Of the scene, unzoomed.
  };
  // At least 960 by 540 of the scene stays in view, and the longer side shows more. A window of
  // 1080 by 1920 keeps the width of 960 and shows 960 * 1920 / 1080, about 1707, in height; 2400
  // by 1080 keeps 540 and shows 1200 in width.
  for (const Case& each :
       {Case{{1080, 1920}, {960, 960 * 1920 / 1080.0}},
        Case{{2400, 1080}, {540 * 2400 / 1080.0, 540}}, Case{{3840, 1080}, {1920, 540}}}) {
    start({.display = {3840, 2160}});
    host->window().resize_by_player(each.window);
    wait(1);
    EXPECT_NEAR(view().centre().x, 480, 1e-9) << each.window.x;
    EXPECT_NEAR(view().centre().y, 270, 1e-9) << each.window.x;
    EXPECT_NEAR(view().width(), each.shown.x, 1e-9) << each.window.x;
    EXPECT_NEAR(view().height(), each.shown.y, 1e-9) << each.window.x;

    spin_wheel(-1);
    const Vec2 zoomed = each.shown * 2.0;
    EXPECT_NEAR(view().width(), zoomed.x, 1e-6) << each.window.x;
    EXPECT_NEAR(view().height(), zoomed.y, 1e-6) << each.window.x;
    key(Key::escape);  // applies the display choice, which undoes the zoom
    EXPECT_NEAR(view().width(), each.shown.x, 1e-6) << each.window.x;
  }
}

TEST_F(View, APointerAboveTheHorizonIsFarAheadAndNotBehind) {
  key(Key::m);
  move({480, 1});
  wait(2);
  // A line of sight above the horizon meets the ground plane only behind the camera, so the hand
  // has to be put far ahead instead.
  EXPECT_LT(hand_of(*game).y, -10'000);
}

TEST_F(View, ANewResolutionResizesTheWindowIn3dAndFullScreenFitsTheScreen) {
  start({.display = {2560, 1440}});
  key(Key::m);
  state().force_resolution = 2;
  key(Key::escape);
  EXPECT_EQ(host->window().size(), Pixels(960, 640));
  EXPECT_EQ(view(), Rect::at({}, {960, 640}));

  host->send(KeyChanged{Key::alt, true});
  key(Key::enter);
  EXPECT_EQ(state().gui_size(), Vec2(2560, 1440));
  EXPECT_EQ(state().force_resolution, Options::kFitScreen);
}

TEST_F(View, SwitchingViewsAndLeavingFullScreenKeepThePlayersWindow) {
  start({.display = {2560, 1080}});
  EXPECT_EQ(host->window().size(), Pixels(1920, 1080));
  const Pixels players{1280, 720};
  host->window().resize_by_player(players);
  wait(1);
  key(Key::m);
  ASSERT_TRUE(state().D3D_Enable);
  EXPECT_EQ(host->window().size(), players);
  key(Key::m);
  EXPECT_EQ(host->window().size(), players);

  // The first press goes to full screen and the second comes back. Alt is let go each time so that
  // both passes begin alike.
  for (int press = 0; press < 2; ++press) {
    host->send(KeyChanged{Key::alt, true});
    key(Key::enter);
    host->send(KeyChanged{Key::alt, false});
    wait(2);
  }
  EXPECT_FALSE(host->window().is_full_screen());
  EXPECT_EQ(host->window().size(), players);
  EXPECT_EQ(state().force_resolution, Options::kFitScreen);
}

TEST_F(View, FullScreenFitsTheScreenInABrowserButNotOnAPhone) {
  for (const auto& [platform, fits] : {std::pair{Platform{System::windows, true}, true},
                                       {Platform{System::tizen}, false},
                                       {Platform{System::android, true}, false}}) {
    start({.platform = platform});
    // Any value other than kFitScreen would do; it shows whether full screen changed the choice.
    state().force_resolution = 2;
    host->send(KeyChanged{Key::alt, true});
    key(Key::enter);
    EXPECT_EQ(state().force_resolution, fits ? Options::kFitScreen : 2) << fits;
  }
}

TEST_F(View, WhatIsJustAboveTheViewIsStillDrawn) {
  EXPECT_TRUE(game->world.spawn<GameEntity>({0, -16}).inCameraView());
  EXPECT_FALSE(game->world.spawn<GameEntity>({1920, 100}).inCameraView());
}

}  // namespace
}  // namespace radidode
