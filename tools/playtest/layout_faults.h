#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/picture.h"

namespace radidode {

/// Something readable or pressable that the player cannot read or reach whole.
struct Fault {
  std::string what;
  std::vector<Rect> where;  ///< Window pixels.
};

inline std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.what; }

/// Texts, buttons and boxes of words that leave the window, buttons and boxes that overlap, and
/// texts that lie on other texts or partly on a button or a box. A text wholly on a button is
/// taken for its label, and one wholly in a box for its words.
std::vector<Fault> layout_faults(const Picture& picture, Vec2 window, bool scrolls_sideways);

}  // namespace radidode
