/*
 * Converts between vectors and screen angles, negating y because it grows downward, and answers
 * the axes without trigonometry so that straight motion gathers no rounding error.
 */
#include "engine/geometry.h"

namespace radidode {

double wrap_degrees(double degrees) {
  // `fmod` keeps the sign, so -90 needs a full turn added to become 270.
  const double wrapped = std::fmod(degrees, 360);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

double direction_of(Vec2 v) {
  if (v.y == 0) return v.x < 0 ? 180 : 0;
  if (v.x == 0) return v.y < 0 ? 90 : 270;
  return wrap_degrees(std::atan2(-v.y, v.x) / to_radians(1));
}

Vec2 unit_vector(double direction) {
  const double wrapped = wrap_degrees(direction);
  if (wrapped == 0) return {1, 0};
  if (wrapped == 90) return {0, -1};
  if (wrapped == 180) return {-1, 0};
  if (wrapped == 270) return {0, 1};
  return {std::cos(to_radians(wrapped)), -std::sin(to_radians(wrapped))};
}

}  // namespace radidode
