#pragma once

#include <string>

#include "engine/text_layout.h"

namespace radidode {

inline constexpr Font font_stats{24};   ///< Buttons, panels and speech bubbles.
inline constexpr Font font_timers{20};  ///< Signs, hint boxes and clocks.
inline constexpr Font font6{17};        ///< The large speech box, which scales it up.

/// The dark of our outlines: it keeps white text readable on any ground.
inline constexpr Color kInk = Color::hex(0x173f3d);

/// Without decimals when whole, else with two.
std::string number_text(double number);

}  // namespace radidode
