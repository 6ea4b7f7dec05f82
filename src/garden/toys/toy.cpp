/*
 * Lets toys be held, thrown, bounced off solids and fetched back when lost. A drop is acted on in
 * step, which either pays out or throws, and end_step clears the flag so that it counts once. The
 * ball adds kicks to this, the TV a timed animation.
 */
#include "garden/toys/toy.h"

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "core/pet.h"

namespace radidode {
namespace {

/// A secret: a toy let go with the pointer here turns into a few GP.
constexpr Rect kPayingSpot{210, 49, 230, 59};
constexpr double kToyPay = 5;

}  // namespace

void Toy::step() {
  // Comes before the throw and returns, since a toy that has paid is gone.
  if (dropped && kPayingSpot.surrounds(game().view_pointer())) {
    state().coins += kToyPay;
    return destroy();
  }
  throw_if_dropped();
  take_hold_on_press(centred_box(), size());
}

void Toy::collisions() {
  if (speed != 0 && !place_free(position())) bounce_off_solids();
}

void Toy::end_step() {
  set_depth();
  dropped = false;
  if (select() && follow_hand()) {
    depth = kCarriedDepth;
  } else if (is_lost()) {
    move_to(game().random_lawn_point());
  }
}

void Toy::draw(DrawList& out) {
  if (!in_3d()) return Carriable::draw(out);
  sprite_draw(*this, out,
              {.at = position_3d(), .sprite = sprite, .frame = frame, .breathing = true});
}

bool Toy::is_lost() const {
  return !Rect::at({}, game().traits().size).contains(position()) ||
         world().touching<Solid>(position()) != nullptr;
}

Ball::Ball() : Toy(spr_ball) { friction = 0.2; }

void Ball::collisions() {
  constexpr double kKickSpeed = 3;
  Toy::collisions();
  if (select()) return;
  if (const Pet* kicker = world().touching<Pet>(shape())) {
    // Aims as far beyond the ball as the pet is before it: with the pet at 90 and the ball at 100,
    // the target is 110.
    head_for(2.0 * position() - kicker->entity().position(), kKickSpeed);
  }
}

TV::TV() : Toy(spr_tv) {}

void TV::step() {
  constexpr double kPlaySpeed = 0.2;
  frame_speed = frames_to_play_ >= 0 ? kPlaySpeed : 0;
  // Reads the speed just set, so the count stops at -1 and rests there until the next play.
  if (is_playing()) --frames_to_play_;
  Toy::step();
}

}  // namespace radidode
