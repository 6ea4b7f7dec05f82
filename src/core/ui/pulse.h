#pragma once

namespace radidode {

/// A value that swings between two bounds, turning once it has passed one.
struct Pulse {
  double value = 1;
  double low = 0;
  double high = 0;
  double rise = 0;  ///< Per frame.
  double fall = rise;
  bool rising = true;

  void advance() {
    value += rising ? rise : -fall;
    if (value > high) rising = false;
    if (value < low) rising = true;
  }
};

/// The two that keep the menus' and overlays' texts alive.
inline constexpr Pulse kSwellPulse{.low = 1, .high = 1.2, .rise = 1.0 / 180};
inline constexpr Pulse kSwayPulse{.low = 0.9, .high = 1.1, .rise = 1.0 / 190};

}  // namespace radidode
