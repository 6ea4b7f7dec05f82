#include "core/hand/away_clock.h"

namespace radidode {
namespace {

DateTime later(DateTime one, DateTime other) { return one.days < other.days ? other : one; }

}  // namespace

DateTime AwayClock::believable_login(DateTime saved, DateTime now) {
  return saved.days - now.days > kFurthestAheadDays ? now : saved;
}

void AwayClock::start(DateTime login, DateTime now) {
  counted_ = later(login, now);
  last_frame_ = now;
}

std::optional<DateTime> AwayClock::gap_before(DateTime now) {
  const double since_last_frame = seconds_between(last_frame_, now);
  last_frame_ = now;
  if (since_last_frame >= 0 && since_last_frame < kShortestGapSeconds) {
    counted_ = later(counted_.plus_seconds(since_last_frame), now);
    return std::nullopt;
  }
  // Set back, or on to no further than the account stands, the clock brings no absence.
  const DateTime left = counted_;
  counted_ = later(counted_, now);
  if (seconds_between(left, now) < kShortestGapSeconds) return std::nullopt;
  return left;
}

}  // namespace radidode
