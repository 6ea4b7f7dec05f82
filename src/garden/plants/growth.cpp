#include "garden/plants/growth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace radidode {

std::optional<int> growth_stage(double age) {
  constexpr std::array<double, 4> kStageEnds{21'600, kRootingAge, 86'400, 129'000};
  int stage = 0;
  for (const double end : kStageEnds) {
    if (age == end) return std::nullopt;
    if (age > end) ++stage;
  }
  return stage;
}

double seed_catch_up(DateTime left, DateTime now) {
  constexpr double kSecondsPerHour = 60 * 60;
  constexpr double kSecondsPerDay = 24 * kSecondsPerHour;
  const double seconds = seconds_between(left, now);
  const double days = seconds / kSecondsPerDay;
  if (days <= 0) return 0;
  if (days >= 1) return std::floor(days) * kFramesPerDay;

  const LocalTime from = left.local();
  const LocalTime to = now.local();
  double frames = to.hour == from.hour ? (to.minute - from.minute) * kFramesPerMinute
                                       : (to.hour - from.hour) * kFramesPerHour;
  const bool passed_midnight = frames < 0;
  if (passed_midnight) frames += kFramesPerDay;
  // When the clocks go back or forward, the clock's hours are not the hours lived: an absence of
  // twenty minutes could read as a day. Never more than the whole hours begun away.
  const double hours_begun = std::ceil(seconds / kSecondsPerHour);
  return std::min(frames, hours_begun * kFramesPerHour);
}

}  // namespace radidode
