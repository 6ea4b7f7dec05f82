/*
 * Decides whether placed shapes touch, once their bounds are known to meet. Simple pairs, such as
 * two unturned boxes, are settled directly; the rest are sampled over the area that both bounds
 * share, each point being taken back into the sprite's own pixels.
 */
#include "engine/shape.h"

namespace radidode {
namespace {

/// Tests an area pixel by pixel; a vast one more coarsely, so that no size makes it slow.
template <class Test>
bool any_point_of(const Rect& area, Test test) {
  constexpr double kMostSteps = 256;
  // The added 1 avoids dividing by zero in an area without width, and keeps the stride under a
  // pixel below the cap: width 10 gives 11 steps of 10/11. The loops include the last step, so
  // both edges are tested.
  const Vec2 steps{std::fmin(std::floor(area.width()) + 1, kMostSteps),
                   std::fmin(std::floor(area.height()) + 1, kMostSteps)};
  const Vec2 stride = area.size() / steps;
  for (int row = 0; row <= steps.y; ++row) {
    for (int column = 0; column <= steps.x; ++column) {
      if (test(area.origin() + stride * Vec2(column, row))) return true;
    }
  }
  return false;
}

Rect common_area(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace

Rect Shape::turned_bounds(Vec2 first, Vec2 last, Vec2 position, double angle) {
  const Vec2 half = (last - first) / 2.0;
  const Vec2 one = rotated(half, angle);
  const Vec2 other = rotated({half.x, -half.y}, angle);
  // Opposite corners mirror each other, so two are enough, and the absolute values also cover a
  // negative scale. A half size of (10, 5) turned by 90 reaches (5, 10).
  const Vec2 reach{std::max(std::abs(one.x), std::abs(other.x)),
                   std::max(std::abs(one.y), std::abs(other.y))};
  return Rect::around(position + rotated(first + half, angle), reach * 2.0);
}

bool Shape::touches_near(Vec2 point) const {
  if (fills_bounds()) return true;

  const Vec2 pixel = rotated(point - position_, -angle_) / scale_ + sprite_->origin;
  const Rect& box = sprite_->shape_box;
  if (!box.contains(pixel)) return false;
  switch (sprite_->shape) {
    case ShapeKind::box:
      return true;
    case ShapeKind::ellipse:
      return length_of((pixel - box.centre()) / box.size()) <= 0.5;
    case ShapeKind::exact:
      break;
  }
  // The mask runs row by row. At x = 16 in a sprite 16 wide, the column is held at 15, or it would
  // read the next row.
  const auto index = static_cast<std::size_t>(std::floor(pixel.y) * sprite_->size.x +
                                              std::min(std::floor(pixel.x), sprite_->size.x - 1));
  return index < sprite_->mask.size() && sprite_->mask[index];
}

bool Shape::touches_near(const Circle& circle) const {
  if (fills_bounds()) return bounds_.distance_to(circle.centre) <= circle.radius;
  if (touches(circle.centre)) return true;
  return any_point_of(common_area(bounds_, circle.bounds()), [&](Vec2 point) {
    return distance_between(point, circle.centre) <= circle.radius && touches(point);
  });
}

bool Shape::touches_near(const Shape& other) const {
  if (fills_bounds() && other.fills_bounds()) return true;
  // Holds for an upright ellipse only: the box's nearest point is then nearest along x and y at
  // once, so if it misses the ellipse, the whole box does.
  if (is_upright_ellipse() && other.fills_bounds()) {
    return touches(other.bounds_.nearest_point(bounds_.centre()));
  }
  if (fills_bounds() && other.is_upright_ellipse()) {
    return other.touches(bounds_.nearest_point(other.bounds_.centre()));
  }
  return any_point_of(common_area(bounds_, other.bounds_),
                      [&](Vec2 point) { return touches(point) && other.touches(point); });
}

bool Shape::fills_bounds() const {
  return sprite_ == nullptr || (sprite_->shape == ShapeKind::box && angle_ == 0);
}

bool Shape::is_upright_ellipse() const {
  return sprite_ != nullptr && sprite_->shape == ShapeKind::ellipse && angle_ == 0;
}

}  // namespace radidode
