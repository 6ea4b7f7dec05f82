#pragma once

// The rules by which a creature's record changes as it lives.

#include <chrono>

#include "core/vazud_record.h"

namespace radidode {

inline constexpr double kHighestLevel = 110;
inline constexpr double kMostTired = 500;

/// Turns every progress above 100 into a level, and answers how many that were.
int level_up_abilities(VazudRecord& creature);

void clamp_needs(VazudRecord& creature);
void clamp_record(VazudRecord& creature);

/// A full belly cheers a creature up; a weedy lawn gets it down.
double mood_drift(double belly, int grass_tufts);

/// GP earned over an absence; stamina caps it.
double job_pay(const VazudRecord& creature, std::chrono::minutes away);

}  // namespace radidode
