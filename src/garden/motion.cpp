/*
 * Moves loose things without the player: `Fall` takes a height down, up once and down again, one
 * phase after another, and `move_apart` pushes overlapping things off each other.
 */
#include "garden/motion.h"

#include "engine/random.h"

namespace radidode {
namespace {

constexpr double kReboundFrom = 5;
constexpr double kReboundTo = 30;

}  // namespace

void Fall::start_from_sky(Entity& thing) {
  dropping = Phase::plunging;
  thing.z = thing.world().view.centre().y;
}

void Fall::start_if_airborne(double z) {
  if (dropping != Phase::resting || z <= 0) return;
  // A height of 40 plunges, 20 rises first, and 3 just settles.
  dropping = z > kReboundTo     ? Phase::plunging
             : z > kReboundFrom ? Phase::rebounding
                                : Phase::settling;
}

void Fall::advance(double& z) {
  // The tests are not exclusive, so a phase can hand over within one frame: plunging from 9 gives
  // 4, and the rebound lifts it to 5 at once.
  if (dropping == Phase::plunging && (z -= 5) < kReboundFrom) dropping = Phase::rebounding;
  if (dropping == Phase::rebounding && (z += 1) > kReboundTo) dropping = Phase::settling;
  if (dropping == Phase::settling && (z -= 2) < 1) dropping = Phase::resting;
}

void move_apart(GameEntity& thing, const Entity& other) {
  const auto away = [&thing](double mine, double theirs) {
    // On a tie `copysign` would return +2 for both things, and two that push each other would
    // travel on together; a random side lets them part.
    return mine == theirs ? thing.random().one_of({-4.0, 4.0}) : std::copysign(2, mine - theirs);
  };
  thing.y += away(thing.y, other.y);
  thing.x += away(thing.x, other.x);
}

}  // namespace radidode
