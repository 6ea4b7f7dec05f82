// Swimming, and the leaps of creatures with wings.

#include "core/game.h"
#include "creatures/vazud.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

/// Below this many points a creature cannot leap, nor hold its own against a current.
constexpr double kSkilled = 1500;

double climb_frames(double fly_points) {
  constexpr double kLongestClimb = 200;
  // 3000 points give 2 frames; the cap is reached at 300000.
  return std::min(fly_points / kSkilled, kLongestClimb);
}

Sprite flight_from(Sprite action) {
  // Flight sprites are accepted too, so that the direction lasts from call to call.
  if (action == spr_back_walking || action == spr_flyup) return spr_flyup;
  if (action == spr_front_walking || action == spr_flydown) return spr_flydown;
  return spr_fly;
}

}  // namespace

void Vazud::move_in_water() {
  constexpr double kTurnOdds = 200;
  // Only the first call after vjumpedfrompond was cleared, as move_on_land does, loads a leap.
  // Each call then spends two frames of it, one on the next line and one in climb_or_sink.
  if (!std::exchange(vjumpedfrompond, true)) v_flying = climb_frames(vflystat);
  v_flying = std::max(v_flying - 1, 0.0);
  if (chooseswim == SwimHeading::none || random().one_in(kTurnOdds)) {
    chooseswim = random().one_of(
        {SwimHeading::up, SwimHeading::down, SwimHeading::right, SwimHeading::left});
  }
  climb_or_sink();
  if (z <= 0) v_flying = 0;
  // swim must follow climb_or_sink, which brings a swimmer's depth of -15 back to 0.
  if (v_flying < 1 && !is_off_the_ground(sprite)) swim();
}

void Vazud::move_on_land() {
  constexpr double kTakeOffOdds = 200;
  if (v_flying < 1) z = 0;
  vjumpedfrompond = false;
  chooseswim = SwimHeading::none;
  if (is_stroke(sprite)) return;

  if (lazily_one_in(kTakeOffOdds)) {
    flying = true;
    vsleep = 600;
  }
  // Exactly kSkilled points are too few for a leap, and vjumped keeps the climb from being loaded
  // again.
  if (flying && vflystat > kSkilled) {
    if (!std::exchange(vjumped, true)) v_flying = climb_frames(vflystat);
    climb_or_sink();
  }
  // The exact test works because landing sets z to 0 itself.
  if (z == 0) flying = false;
}

void Vazud::swim() {
  constexpr double kSwimmerLevel = 7;
  constexpr double kBeachWidth = 64;
  constexpr double kPondDraught = 15;
  constexpr double kSeaDraught = 47;
  z = y >= state().garden_height + kBeachWidth ? -kSeaDraught : -kPondDraught;

  const bool floats = swimlevel < kSwimmerLevel;
  if (chooseswim == SwimHeading::up) {
    sprite = floats ? spr_duckyup : spr_swimup;
  } else if (chooseswim == SwimHeading::down) {
    sprite = floats ? spr_duckydown : spr_swimdown;
  } else {
    sprite = floats ? spr_ducky : spr_swim;
    facing = chooseswim == SwimHeading::right ? 1 : -1;
  }
  if (vswimstat < kSkilled) drift(*this, 1);
}

void Vazud::climb_or_sink() {
  constexpr double kClimb = 2;
  constexpr double kGlide = 0.01;
  if (v_flying > 0) {
    v_flying -= 1;
    z += kClimb;
  } else if ((z -= kGlide) < kGlide) {
    // Reached below 0.01, from the air or from a swimming depth, so z ends at exactly 0 and not on
    // a rounding remainder.
    z = 0;
  }
  if (z > 0) sprite = flight_from(sprite);
}

}  // namespace radidode
