/*
 * Turns the pointer into what the hand does. `route_press` settles who owns a press before
 * anything acts on it; `begin_step` moves the hand to the pointer's ground point, and
 * `pointer_events` charges a pick-up while the button is held and cleans up on release.
 * `PressRouter` keeps the owner, so taking and petting are captures made there, and the hand's own
 * state is little more than countdowns and a pose.
 */
#include "art/common.h"
#include "core/camera/camera_rig.h"
#include "core/game.h"
#include "core/hand/display.h"
#include "core/hand/hand.h"
#include "core/hand/holding.h"
#include "core/pet.h"
#include "core/ui/double_tap.h"
#include "core/ui/sign_menu.h"

namespace radidode {
namespace {

/// A release adds this much to a countdown; more than one release's worth is a double tap.
constexpr int kTapWeight = 20;
// The countdown loses 1 a frame, so a second release n frames after the first brings it to 40 - n:
// 18 frames apart gives 22 and is a double tap, 19 gives 21 and is not.
constexpr int kDoubleTap = kTapWeight + 1;

constexpr int kHoldDelay = 5;
constexpr double kPickUpReach = 32;
constexpr double kChargeRate = 7.5;
constexpr double kChargeNeeded = 60;
constexpr double kFullCharge = 225;

}  // namespace

void Hand::route_press() {
  const Overlay topmost = game().topmost_overlay();
  PressRouter& presses = game().presses;
  presses.see_open(game().open_overlays());
  if (input().left().pressed) {
    const Vec2 pointer = input().pointer();
    // Signs are looked up in the view's coordinates, while `settle` gets the pointer in window
    // pixels.
    const SignUnder sign = SignMenu::sign_at(world(), game().window_to_view(pointer));
    presses.settle(pointer, topmost, sign.thing, sign.spot);
  } else {
    presses.hold_back(topmost);
  }
  presses.route_others(input(), topmost, game().key_taker());
}

void Hand::begin_step() {
  count_gap_in_frames();  // First of all, so that no save of this frame skips the gap.
  follow_window(game());
  GameState& now = state();
  now.myhour = game().host.now().local().hour;
  if (vazud_hold_timer > 0) --vazud_hold_timer;
  if (CameraTarget* camera = game().camera_target()) {
    // A press is tested where it went down, and a finger arrives where it lands.
    camera->pick_ground();
  } else {
    now.d3d_mouse_x = game().view_pointer().x;
    now.d3d_mouse_y = game().view_pointer().y;
  }
  constexpr double kSlow = 5;
  // Measured before the hand moves, from its old bounds to the new point: 12 away on the right
  // gives -12, on the left 12. Up to 5 the sign stays positive.
  distance = shape().bounds().distance_to(now.ground_pointer());
  if (distance > kSlow && now.d3d_mouse_x > x) distance = -distance;
  move_to(now.ground_pointer());
}

void Hand::pointer_events() {
  const Switch& left = world_button(game());
  if (left.held) hold();
  if (input().right().held && !input().left().held && game().in_garden()) sprite = spr_HandBoot;
  if (left.pressed) sprite = spr_HandSelect;
  // Reads the raw button, not the world's, so that a press with another owner is ended as well.
  if (input().left().released) release();
}

void Hand::animation_end() { sprite = spr_Hand; }

bool Hand::is_free() const {
  // The hand is `select` while it holds something and `petting_vazud_v` while it pets.
  const PressOwner owner = game().presses.owner();
  const CameraTarget* camera = game().camera_target();
  return owner != PressOwner::held && owner != PressOwner::pet && owner != PressOwner::camera &&
         !(camera != nullptr && camera->follow_id);
}

void Hand::take(const Holdable& thing) { game().presses.capture(PressOwner::held, thing.entity()); }

void Hand::pet(const GameEntity& creature, bool pose) {
  game().presses.capture(PressOwner::pet, creature);
  if (pose) sprite = spr_HandPet;
}

void Hand::hold() {
  if (sprite != spr_HandPet) sprite = spr_HandSelect;
  if (++held_frames <= kHoldDelay) return;
  if (check_for_hold(game(), HoldCategory::creature)) charge_pick_up();
  if (holds_something()) ViewControl::carry_scroll(game());
}

void Hand::charge_pick_up() {
  Pet* pet = world().nearest<Pet>(position());
  if (pet == nullptr) return;
  if (shape().bounds().distance_to(pet->entity().shape().bounds()) >= kPickUpReach) return;

  const HandMode mode = game().presses.control_touch_scheme();
  // Each frame adds 7.5 and `begin_step` takes 1 off, so a charge from 0 stands at 59.5 in the
  // ninth frame and passes 60 in the tenth, at 66. Pet and kick modes add nothing.
  if (vazud_hold_timer < kFullCharge && mode != HandMode::pet && mode != HandMode::kick) {
    vazud_hold_timer += kChargeRate;
  }
  if (vazud_hold_timer <= kChargeNeeded || pet->is_being_petted()) return;

  vazud_hold_timer = 0;
  take(*pet);
  select_only(world(), pet);
  pet->entity().move_to({x, y + 25});
  pet->picked_up();
}

void Hand::release() {
  if (world_button(game()).released && (tap += kTapWeight) > kDoubleTap) {
    tap = 0;
    close_menus_around();
  }
  // A carried thing lets go of the press itself, where it lands, later in this frame.
  const auto lands_itself = [](const Holdable& thing) {
    return thing.lands_itself() && thing.select();
  };
  if (world().find<Holdable>(lands_itself) == nullptr) game().presses.end_capture();
  vazud_hold_timer = 0;
}

void Hand::close_menus_around() {
  const auto is_under = [this](const Pet& pet) {
    return pet.entity().centred_box().surrounds(position());
  };
  if (world().find<Pet>(is_under) == nullptr) {
    game().presses.set_control_touch_scheme(HandMode::normal);
  }
  SignMenu::dismiss_around(world(), position());
}

void Hand::count_double_tap() {
  // A press on anything but the world is no tap of it, and parts the taps around it.
  if (input().left().pressed && !game().presses.is_world()) tap = tapped = 0;
  tapped = std::max(tapped - 1, 0);
  // Assigned in every step, so it holds for the one step of the second release; the sum grows only
  // when the release is the world's.
  state().doubletapped = world_button(game()).released && (tapped += kTapWeight) > kDoubleTap;
  choose_double_tap_target(game());
}

void Hand::place_by_arrow_keys() {
  if (!in_3d()) return;
  constexpr Vec2 kInset{127, 52};
  const Rect& view = world().view;
  const Input& keys = world_keys(game());
  // Each key places the hand outright, so with several held the last test wins: Right and Down
  // together put it at the bottom edge. Without a key it stays where `begin_step` put it.
  if (keys.held(Key::right)) move_to({view.right, view.top + kInset.y});
  if (keys.held(Key::left)) move_to({view.left, view.top + kInset.y});
  if (keys.held(Key::up)) move_to({view.left + kInset.x, view.top});
  if (keys.held(Key::down)) move_to({view.left + kInset.x, view.bottom});
}

void Hand::draw_hold_discs(DrawList& out) const {
  constexpr double kLongestShown = 180;
  constexpr double kRadius = 24;
  if (vazud_hold_timer <= 5 || vazud_hold_timer >= kLongestShown) return;
  const Vec2 centre = game().view_pointer();
  // At a charge of 60 the grey disc has a radius of 8 and the white one, drawn after it, 22.5.
  out.disc({centre, vazud_hold_timer * kRadius / kLongestShown}, {kGrey, 0.75});
  out.disc({centre, vazud_hold_timer * kRadius / 64}, {kWhite, 0.75});
}

}  // namespace radidode
