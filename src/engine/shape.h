#pragma once

#include "engine/atlas.h"
#include "engine/geometry.h"

namespace radidode {

/// A collision shape placed in the scene. It is a passing value: take a new one after a move.
class Shape {
 public:
  explicit Shape(const Rect& box) : bounds_(box) {}
  Shape(const SpriteInfo& sprite, Vec2 position, Vec2 scale, double angle);

  const Rect& bounds() const { return bounds_; }

  bool touches(Vec2 point) const;
  bool touches(const Rect& box) const { return touches(Shape(box)); }
  bool touches(const Circle& circle) const;
  bool touches(const Shape& other) const;

 private:
  bool fills_bounds() const;
  bool is_upright_ellipse() const;

  Rect bounds_;
  const SpriteInfo* sprite_ = nullptr;
  Vec2 position_{};
  Vec2 scale_{};
  double angle_ = 0;
};

}  // namespace radidode
