#include "garden/plants/growth.h"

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
  constexpr double kSecondsPerDay = 24 * 60 * 60;
  const double days = seconds_between(left, now) / kSecondsPerDay;
  if (days <= 0) return 0;
  if (days >= 1) return std::floor(days) * kFramesPerDay;

  const LocalTime from = left.local();
  const LocalTime to = now.local();
  const double frames = to.hour == from.hour ? (to.minute - from.minute) * kFramesPerMinute
                                             : (to.hour - from.hour) * kFramesPerHour;
  const bool passed_midnight = frames < 0;
  return passed_midnight ? frames + kFramesPerDay : frames;
}

}  // namespace radidode
