#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace radidode {

/// x runs to the right, y down the screen or toward the viewer, z up.
using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;

/// Whole pixels of a window, a display or a texture.
using Pixels = glm::ivec2;

constexpr double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }

inline double length_of(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance_between(Vec2 a, Vec2 b) { return length_of(b - a); }

/// Brings an angle into [0, 360).
double wrap_degrees(double degrees);

/// Directions are degrees, counterclockwise on screen: 0 is right, 90 up. Exact on the axes.
double direction_of(Vec2 v);
Vec2 unit_vector(double direction);

/// `v` turned counterclockwise on screen.
inline Vec2 rotated(Vec2 v, double degrees) {
  if (degrees == 0) return v;
  const Vec2 right = unit_vector(degrees);
  return v.x * right + v.y * Vec2{-right.y, right.x};
}

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2.0, size); }
  static Rect spanning(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Vec2 size() const { return {width(), height()}; }
  Vec2 origin() const { return {left, top}; }
  Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  /// Strictly inside: the test for pointer zones.
  bool surrounds(Vec2 p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
  /// Inside or on the edge: the test for collisions.
  bool contains(Vec2 p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
  bool overlaps(const Rect& other) const {
    // One branch in place of four: in a crowd each side is a coin toss, and the whole is not.
    const int sides = int{left <= other.right} + int{other.left <= right} +
                      int{top <= other.bottom} + int{other.top <= bottom};
    return sides == 4;
  }

  Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  Rect scaled(double by) const { return {left * by, top * by, right * by, bottom * by}; }

  Vec2 nearest_point(Vec2 p) const {
    return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)};
  }
  /// 0 for what lies inside or touches.
  double distance_to(Vec2 p) const { return distance_between(nearest_point(p), p); }
  double distance_to(const Rect& other) const {
    return length_of({std::max({0.0, other.left - right, left - other.right}),
                      std::max({0.0, other.top - bottom, top - other.bottom})});
  }

  bool operator==(const Rect&) const = default;
};

struct Circle {
  Vec2 centre{};
  double radius = 0;

  Rect bounds() const { return Rect::around(centre, Vec2(radius * 2)); }
};

}  // namespace radidode
