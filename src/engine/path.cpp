/*
 * Keeps the distance from the start to each point, so that progress can be turned into a place on
 * one leg. `leg_at` picks that leg, and `point_at` and `direction_at` work from its two ends.
 */
#include "engine/path.h"

#include <cassert>
#include <utility>

namespace radidode {

Path::Path(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
  assert(points_.size() >= 2);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + distance_between(points_[i - 1], points_[i]));
  }
}

Path Path::ellipse(const Rect& box) {
  constexpr int kLegs = 72;
  std::vector<Vec2> points;
  for (int i = 0; i <= kLegs; ++i) {
    points.push_back(box.centre() + unit_vector(180 - 360.0 * i / kLegs) * box.size() / 2.0);
  }
  return Path(std::move(points));
}

Vec2 Path::point_at(double progress) const {
  const std::size_t end = leg_at(progress);
  const double leg = distances_[end] - distances_[end - 1];
  // The last leg can be picked even when its two points coincide, and its length could not be
  // divided by.
  if (leg == 0) return points_[end];
  const double share = (std::clamp(progress, 0.0, 1.0) * length() - distances_[end - 1]) / leg;
  return points_[end - 1] + (points_[end] - points_[end - 1]) * share;
}

double Path::direction_at(double progress) const {
  const std::size_t end = leg_at(progress);
  return direction_of(points_[end] - points_[end - 1]);
}

Path Path::starting_at(Vec2 start) const {
  Path moved = *this;
  for (Vec2& point : moved.points_) point += start - points_.front();
  return moved;
}

std::size_t Path::leg_at(double progress) const {
  // Searching only the inner points keeps the answer a leg's end even for progress outside 0 to 1.
  // With distances 0, 5 and 11, progress 0.5 is 5.5, which gives index 2.
  const auto end =
      std::upper_bound(distances_.begin() + 1, distances_.end() - 1, progress * length());
  return static_cast<std::size_t>(end - distances_.begin());
}

}  // namespace radidode
