#pragma once

#include <string>
#include <string_view>

#include "core/progress.h"

namespace radidode {

/// Real time since the start, as a stopwatch without an hour hand shows it.
class RaceClock {
 public:
  void start(DateTime now) { timerStart = now; }
  void advance(DateTime now);

  RaceTime time() const { return {currentMinute, currentSecond}; }
  /// Never once the clock has come full circle or has been set back.
  bool beats(const RaceTime& record) const;

 private:
  DateTime timerStart;
  double currentMinute = 0;
  double currentSecond = 0;
  double elapsed_ = 0;
  bool trusted_ = true;
};

/// "Time: 1:05".
std::string race_time_text(std::string_view label, const RaceTime& time);

}  // namespace radidode
