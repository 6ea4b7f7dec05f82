/*
 * Takes the creature from the catapult's seat into steered flight. Once it has moved off the seat,
 * begin_step() changes its pose; the catapult sees that through airborne_flyer() and sets the
 * launch timer, which starts the launch path. Steering rests until that path has ended. Keys steer
 * from step(), while on a phone the stick steers from draw_front().
 */
#include "minigames/fly/flyer.h"

#include "core/game.h"
#include "minigames/fly/controller.h"
#include "minigames/fly/incoming.h"
#include "minigames/fly/layers.h"
#include "minigames/frame/arcade_creature.h"

namespace radidode {
namespace {

constexpr double ship_speed = 8;
constexpr double ship_friction = 1;

Path launch_path() {
  return Path({{0, 0}, {4, -55}, {20, -115}, {46, -165}, {80, -198}, {118, -210}, {150, -200}});
}

}  // namespace

MiniGame2_Vazud* airborne_flyer(const World& world) {
  return world.find<MiniGame2_Vazud>([](const Vazud& flyer) { return flyer.sprite == spr_fly; });
}

void MiniGame2_Vazud::create() {
  record() = arcade_creature(game());
  depth = depth_of(FlyLayer::flyer);
  frame_speed = kFrameSpeed;
  hit_box = body_box();
  // Must be set before take_pose(), which tells sitting from flying by comparing the position with
  // it.
  seat_ = position();
  take_pose();
}

void MiniGame2_Vazud::begin_step() {
  take_pose();
  if (launched_) sink();
}

void MiniGame2_Vazud::take_pose() {
  const bool seated = position() == seat_;
  sprite = seated ? spr_cry : spr_fly;
  eyes_mood = seated ? kEyesCrying : kEyesAside;
  vface = seated ? kMouthOpen : kMouthPlain;
  wings_use = seated ? kWingsAtRest : kWingsSideways;
  face_direction = seated ? FaceDirection::dirFront : FaceDirection::dirRight;
}

void MiniGame2_Vazud::sink() {
  constexpr double kSinking = 0.1;
  constexpr double kLeeway = 32;
  constexpr double kStrayingCost = 2;
  y += kSinking;
  // Straying too high or too low costs 2 on top of the 1 that the controller takes, so 3 a frame.
  if (y < -kLeeway || y > game().traits().size.y + kLeeway) state().minigametimer -= kStrayingCost;
}

void MiniGame2_Vazud::timer_fired(TimerId /*timer*/) {
  constexpr double kLaunchSpeed = 15;
  start_path(launch_path().starting_at(position()), PathEnd::stop);
  speed = kLaunchSpeed;
  launched_ = true;
}

void MiniGame2_Vazud::step() {
  if (!has_stick() && !is_on_path()) steer_by_keys();
}

void MiniGame2_Vazud::steer_by_keys() {
  constexpr double kAirBrake = 16;
  const KeySteering keys = steering_by_keys(input());
  if (keys.any_held) {
    // Set anew in each frame with a key held, so Shift below halves 8 to 4 and no further. Held
    // keys that give no direction stop the creature but keep its heading.
    speed = keys.direction ? ship_speed : 0;
    direction = keys.direction.value_or(direction);
  } else {
    // The launch speed of 15 drops to about 0.94 in one frame and to 0.06 in the next.
    speed /= kAirBrake;
  }
  if (input().held(Key::shift)) speed /= 2;
}

void MiniGame2_Vazud::collisions() {
  while (auto* object = world().touching<MiniGame2_O>(shape())) {
    state().minigame1score += object->kind.points * controller_.multiplier();
    state().minigametimer += object->kind.frames;
    object->destroy();
  }
}

void MiniGame2_Vazud::draw(DrawList& out) { draw_vazud(out, /*with_shadow=*/false); }

void MiniGame2_Vazud::draw_front(DrawList& out) {
  if (!has_stick()) return;
  stick_.follow_fingers(game());
  stick_.draw(out, world().view);
  if (is_on_path()) return;
  steer_by_stick();
  push_back_into_view();
}

void MiniGame2_Vazud::steer_by_stick() {
  const double push = stick_.tilt() * ship_speed;
  if (stick_.is_held()) {
    direction = stick_.direction();
    speed = push;
  }
  // Without a push the speed falls by 1 a frame, from 8 to rest in eight. This also stills a held
  // stick that is tilted by less than an eighth: a tilt of 0.1 sets 0.8, and 0.8 - 1 is raised to
  // 0.
  if (push < 1) speed = std::max(speed - ship_friction, 0.0);
}

void MiniGame2_Vazud::push_back_into_view() {
  const Rect& view = world().view;
  if (x < view.left) x += speed;
  if (x > view.right) x -= speed;
  if (y < view.top) y += speed;
  if (y > view.bottom) y -= speed;
}

bool MiniGame2_Vazud::has_stick() const { return game().host.platform().is_phone(); }

}  // namespace radidode
