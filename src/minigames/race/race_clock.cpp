/*
 * Race time is the span between the stored start and the moment passed to advance(), not a count
 * of frames. advance() splits it into minutes and seconds, which beats() compares with a record.
 */
#include "minigames/race/race_clock.h"

#include <utility>

#include <fmt/core.h>

namespace radidode {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;

}  // namespace

void RaceClock::advance(DateTime now) {
  const double before = std::exchange(elapsed_, seconds_between(timerStart, now));
  if (elapsed_ < before || elapsed_ >= kSecondsPerHour) trusted_ = false;

  // After 3725 s this is 125 s, shown as 2:05; a negative span shows as 0:00.
  const double shown = std::fmod(std::max(elapsed_, 0.0), kSecondsPerHour);
  currentMinute = std::floor(shown / kSecondsPerMinute);
  currentSecond = std::fmod(shown, kSecondsPerMinute);
}

bool RaceClock::beats(const RaceTime& record) const {
  // Minutes decide first and seconds break a tie, so an equal time does not count as better.
  return trusted_ && std::pair(currentMinute, currentSecond) <
                         std::pair(record.bestRaceTimeMinute, record.bestRaceTimeSecond);
}

std::string race_time_text(std::string_view label, const RaceTime& time) {
  const auto whole = [](double part) { return static_cast<int>(std::clamp(part, 0.0, 59.0)); };
  return fmt::format("{}{}:{:02}", label, whole(time.bestRaceTimeMinute),
                     whole(time.bestRaceTimeSecond));
}

}  // namespace radidode
