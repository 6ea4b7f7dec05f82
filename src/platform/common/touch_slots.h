#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input.h"

namespace radidode {

/// Gives each finger, known by whatever number the system chose, the lowest free touch point.
class TouchSlots {
 public:
  void put_down(std::int64_t finger);
  void lift(std::int64_t finger);
  /// A finger that found every point taken has none.
  std::optional<int> find(std::int64_t finger) const { return point_holding(finger); }

 private:
  std::optional<int> point_holding(std::optional<std::int64_t> finger) const;

  std::array<std::optional<std::int64_t>, kTouchPoints> fingers_;
};

}  // namespace radidode
