#include "core/hand/away_clock.h"

namespace radidode {
namespace {

DateTime later(DateTime one, DateTime other) { return one.days < other.days ? other : one; }

}  // namespace

void AwayClock::start(DateTime login, DateTime now) { latest_ = later(login, now); }

std::optional<DateTime> AwayClock::gap_before(DateTime now) {
  const DateTime last_counted = latest_;
  latest_ = later(latest_, now);
  if (seconds_between(last_counted, now) < kShortestGapSeconds) return std::nullopt;
  return last_counted;
}

}  // namespace radidode
