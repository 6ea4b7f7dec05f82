#pragma once

#include "engine/atlas.h"
#include "engine/geometry.h"

namespace radidode {

/// A collision shape placed in the scene. It is a passing value: take a new one after a move.
///
/// Searches make and test shapes by the thousand, and nearly all are far from the probe. So placing
/// an upright shape and missing its bounds are inline; only what is near pays for a call.
class Shape {
 public:
  explicit Shape(const Rect& box) : bounds_(box) {}
  Shape(const SpriteInfo& sprite, Vec2 position, Vec2 scale, double angle)
      : bounds_(bounds_of(sprite, position, scale, angle)),
        sprite_(&sprite),
        position_(position),
        scale_(scale),
        angle_(angle) {}

  static Rect bounds_of(const SpriteInfo& sprite, Vec2 position, Vec2 scale, double angle) {
    const Vec2 first = (sprite.shape_box.origin() - sprite.origin) * scale;
    const Vec2 last = first + sprite.shape_box.size() * scale;
    if (angle != 0) return turned_bounds(first, last, position, angle);
    return Rect::spanning(position + first, position + last);
  }

  const Rect& bounds() const { return bounds_; }

  bool touches(Vec2 point) const { return bounds_.contains(point) && touches_near(point); }
  bool touches(const Rect& box) const { return bounds_.overlaps(box) && touches_near(Shape(box)); }
  bool touches(const Circle& circle) const {
    return bounds_.overlaps(circle.bounds()) && touches_near(circle);
  }
  bool touches(const Shape& other) const {
    return bounds_.overlaps(other.bounds_) && touches_near(other);
  }

 private:
  /// Of the box between two corners, once turned about (0, 0) and moved to `position`.
  static Rect turned_bounds(Vec2 first, Vec2 last, Vec2 position, double angle);

  // For what is known to meet the bounds.
  bool touches_near(Vec2 point) const;
  bool touches_near(const Circle& circle) const;
  bool touches_near(const Shape& other) const;

  bool fills_bounds() const;
  bool is_upright_ellipse() const;

  Rect bounds_;
  const SpriteInfo* sprite_ = nullptr;
  Vec2 position_{};
  Vec2 scale_{};
  double angle_ = 0;
};

// The bounds of each kind of probe.
inline Rect bounds_of(Vec2 point) { return Rect::at(point, {}); }
inline Rect bounds_of(const Rect& box) { return box; }
inline Rect bounds_of(const Circle& circle) { return circle.bounds(); }
inline Rect bounds_of(const Shape& shape) { return shape.bounds(); }

}  // namespace radidode
