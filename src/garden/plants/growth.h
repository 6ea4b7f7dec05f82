#pragma once

// The clocks of seeds and fruit bushes. They count frames.

#include <optional>

#include "engine/date_time.h"

namespace radidode {

inline constexpr double kFramesPerMinute = 3600;
inline constexpr double kFramesPerHour = 60 * kFramesPerMinute;
inline constexpr double kFramesPerDay = 24 * kFramesPerHour;

inline constexpr double kRootingAge = 12 * kFramesPerMinute;
inline constexpr double kBushAge = kFramesPerHour;

/// A bush bears a fruit whenever its meter passes this.
inline constexpr double kFruitCost = 9000;

/// 0, the bag, to 4. None exactly between two stages, where a seed stays as it is.
std::optional<int> growth_stage(double age);

/// What a seed grows over an absence: whole days, or else the clock's hours, or else its minutes;
/// never more than the hours begun away, whatever the clocks did meanwhile.
double seed_catch_up(DateTime left, DateTime now);

}  // namespace radidode
