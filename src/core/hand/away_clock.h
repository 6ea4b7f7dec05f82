#pragma once

#include <optional>

#include "engine/date_time.h"

namespace radidode {

/// The garden's account of time. Time away is counted only onward from the latest moment that
/// was ever saved or lived, so a clock set back, and then right again, pays and grows nothing
/// twice.
class AwayClock {
 public:
  /// Frames that stop for less than this are a slow machine, not an absence.
  static constexpr double kShortestGapSeconds = 60;

  /// At a scene's entry, from the saved login.
  void start(DateTime login, DateTime now);
  /// Once a frame. When the frames stopped for a while, as in a hidden page or a sleeping
  /// machine, answers since when the game stood still.
  std::optional<DateTime> gap_before(DateTime now);
  /// The latest moment counted, which a save records as the login. A gap that no frame has
  /// seen yet is still to be counted.
  DateTime login() const { return latest_; }

 private:
  DateTime latest_;
};

}  // namespace radidode
