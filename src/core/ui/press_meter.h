#pragma once

#include <algorithm>
#include <cmath>

namespace radidode {

/// Tells a tap on a scrolling list from a drag along it.
class PressMeter {
 public:
  /// Frames held plus pixels moved, up to 60; 0 while the button is up.
  double v_hold = 0;

  /// Once a frame, after the list has looked for taps. `along` is the pointer's place on the
  /// list's axis. Answers how far the drag scrolls the list.
  double advance(bool held, double along) {
    const double travel = v_hold > 0 ? last_ - along : 0;
    const double scrolled = held && is_dragging() ? travel : 0;
    v_hold = held ? std::min(v_hold + 1 + std::abs(travel), kFull) : 0;
    last_ = along;
    return scrolled;
  }

  bool is_dragging() const { return v_hold > 2; }
  bool is_short() const { return v_hold < kLongestTap; }

 private:
  static constexpr double kLongestTap = 22;
  static constexpr double kFull = 60;

  double last_ = 0;
};

}  // namespace radidode
