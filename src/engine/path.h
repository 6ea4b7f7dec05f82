#pragma once

#include <vector>

#include "engine/geometry.h"

namespace radidode {

/// Straight legs through two or more points. A loop ends on its first point.
class Path {
 public:
  explicit Path(std::vector<Vec2> points);

  /// A closed loop round the ellipse in `box`, clockwise on screen from its leftmost point.
  static Path ellipse(const Rect& box);

  const std::vector<Vec2>& points() const { return points_; }
  double length() const { return distances_.back(); }

  /// `progress` runs from 0 to 1.
  Vec2 point_at(double progress) const;
  double direction_at(double progress) const;

  /// The same shape, laid so that it begins at `start`.
  Path starting_at(Vec2 start) const;

 private:
  /// The index of the point at which the leg ends.
  std::size_t leg_at(double progress) const;

  std::vector<Vec2> points_;
  std::vector<double> distances_;  ///< From the start to each point.
};

enum class PathEnd { stop, restart };

}  // namespace radidode
