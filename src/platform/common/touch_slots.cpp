/*
 * Keeps one table entry per touch point and scans it from the start, so the same search finds a
 * finger or, given `nullopt`, the lowest free point.
 */
#include "platform/common/touch_slots.h"

#include <algorithm>

namespace radidode {

void TouchSlots::put_down(std::int64_t finger) {
  // Otherwise a finger put down twice would hold two points.
  lift(finger);
  if (const std::optional<int> point = point_holding(std::nullopt)) fingers_[*point] = finger;
}

void TouchSlots::lift(std::int64_t finger) {
  if (const std::optional<int> point = find(finger)) fingers_[*point].reset();
}

std::optional<int> TouchSlots::point_holding(std::optional<std::int64_t> finger) const {
  const auto* const found = std::find(fingers_.begin(), fingers_.end(), finger);
  if (found == fingers_.end()) return std::nullopt;
  return static_cast<int>(found - fingers_.begin());
}

}  // namespace radidode
