#pragma once

// A creature's action is its sprite. These are the families that the rules ask about.

#include "art/creatures.h"

namespace radidode {

/// The trumpet is the only toy that is played.
inline constexpr Sprite spr_toyplay = spr_hornblow;

constexpr bool is_walk(Sprite action) {
  return action == spr_walking || action == spr_front_walking || action == spr_back_walking;
}

constexpr bool is_stand(Sprite action) {
  return action == spr_still || action == spr_front_still || action == spr_back_still;
}

constexpr bool is_flight(Sprite action) {
  return action == spr_fly || action == spr_flyup || action == spr_flydown;
}

constexpr bool is_stroke(Sprite action) {
  return action == spr_swim || action == spr_swimup || action == spr_swimdown;
}

constexpr bool is_float(Sprite action) {
  return action == spr_ducky || action == spr_duckyup || action == spr_duckydown;
}

constexpr bool is_in_water(Sprite action) { return is_stroke(action) || is_float(action); }

/// Swimming or floating to the left or right: it will not stop for hands, food or love.
constexpr bool is_crossing_water(Sprite action) {
  return action == spr_swim || action == spr_ducky;
}

constexpr bool is_off_the_ground(Sprite action) {
  return is_flight(action) || action == spr_beingtossed;
}

}  // namespace radidode
