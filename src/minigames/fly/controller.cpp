/*
 * Keeps the clock, the difficulty and the traffic of the flying game. The clock stands still until
 * the creature is airborne; from then on begin_step() takes a frame off it, raises the difficulty
 * and by chance sends in an object or a gust. The clock lives in the shared state, where the flyer
 * adds to it and takes from it too, and the game is over when it falls below 1.
 */
#include "minigames/fly/controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/ui/style.h"
#include "engine/bar.h"
#include "minigames/fly/flyer.h"
#include "minigames/fly/incoming.h"
#include "minigames/fly/layers.h"
#include "minigames/fly/scenery.h"

namespace radidode {

void MiniGame2_P_Controller::create() {
  depth = depth_of(FlyLayer::hud);
  state().minigame1score = 0;
  state().minigametimer = max_time;
  // Two frames on, timer_fired() looks for the flyer and sets the clock by its wing size; if there
  // is none, max_time stands.
  set_timer(Timer::time_limit, 2);
}

void MiniGame2_P_Controller::timer_fired(TimerId /*timer*/) {
  if (const auto* flyer = world().first<MiniGame2_Vazud>()) {
    state().minigametimer = flyer->wing_size() * max_time;
  }
}

void MiniGame2_P_Controller::begin_step() {
  constexpr double kDifficultyPerFrame = 0.0025;
  constexpr double kLowClock = 2000;
  constexpr double kFullestClock = 9000;
  double& clock = state().minigametimer;
  if (airborne_flyer(world()) != nullptr) {
    send_traffic();
    clock -= 1;
    // Makes 1 in 400 frames. After 2000 frames in the air time is about 5, where multiplier()
    // rounds 1.5 up to 2 and points are doubled.
    time += kDifficultyPerFrame;
  }
  if (clock < kLowClock) abb = true;
  clock = std::min(clock, kFullestClock);
  if (clock < 1) state().minigame_finished = ArcadePhase::over;
}

void MiniGame2_P_Controller::send_traffic() {
  constexpr double kFirstObjectOdds = 50;
  constexpr double kGustOdds = 30;
  // When time reaches 10, after 4000 frames in the air, the odds have gone from one in 50 to one
  // in 45.
  if (random().one_in(kFirstObjectOdds - time / 2)) {
    auto& object = world().spawn<MiniGame2_O>(beyond_right_edge(10), random().pick(kIncoming));
    object.speed = random().whole(3, 9) + time;
  }
  if (random().one_in(kGustOdds)) world().spawn<MiniGame2_L>(beyond_right_edge(128), *this);
}

/// Of the scene, or of a wider window, so that nothing comes into being in sight.
Vec2 MiniGame2_P_Controller::beyond_right_edge(double distance) const {
  const Vec2 scene = game().traits().size;
  return {std::max(scene.x, world().view.right) + distance, random().below(scene.y)};
}

void MiniGame2_P_Controller::draw(DrawList& out) {
  constexpr double kOpacity = 0.25;
  constexpr double kStripHeight = 30;
  constexpr double kBarHeight = 8;
  constexpr double kFullBar = 10 * max_time;
  // Along the top of the view, however wide the window makes it.
  const Rect& view = world().view;
  out.rectangle({view.left, view.top, view.right, view.top + kStripHeight}, {kDarkGreen, kOpacity});
  out.text("GP: " + number_text(state().minigame1score), view.origin() + Vec2(8, 4),
           {.font = font_timers, .paint = {kWhite, kOpacity}});
  draw_bar(out, {view.left, view.top, view.right, view.top + kBarHeight},
           state().minigametimer / kFullBar, {.empty = kRed, .full = kYellow, .alpha = kOpacity});
}

}  // namespace radidode
