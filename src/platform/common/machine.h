#pragma once

#include <cstdint>

#include "engine/date_time.h"

namespace radidode {

// What every real Host answers alike.

DateTime system_time();
std::uint64_t fresh_seed();

}  // namespace radidode
