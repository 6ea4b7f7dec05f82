#pragma once

#include <optional>

#include "engine/date_time.h"

namespace radidode {

/// The garden's account of time. Each moment is either lived, frame by frame, or counted as
/// time away, and none twice: with the clock set back, the frames still move the account on,
/// and time away begins only where the account stands. So a clock set back, and then right
/// again, pays and grows nothing twice.
class AwayClock {
 public:
  /// Frames that stop for less than this are a slow machine, not an absence.
  static constexpr double kShortestGapSeconds = 60;

  /// At a scene's entry, from the saved login.
  void start(DateTime login, DateTime now);
  /// Once a frame. When the frames stopped for a while, as in a hidden page or a sleeping
  /// machine, answers since when the game stood still.
  std::optional<DateTime> gap_before(DateTime now);
  /// Where the account stands, which a save records as the login. A gap that no frame has seen
  /// yet is still to be counted.
  DateTime login() const { return counted_; }

 private:
  DateTime counted_;
  DateTime last_frame_;  ///< The clock as it read then.
};

}  // namespace radidode
