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
  /// A login further ahead of the clock than this was not saved by a clock set back for a while,
  /// but by one that was wrong by far, or it comes from a damaged file.
  static constexpr double kFurthestAheadDays = 28;

  /// The login that time away counts from: the saved one, or now for one that a wrong clock
  /// saved, which would hold back every absence until its date.
  static DateTime believable_login(DateTime saved, DateTime now);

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
