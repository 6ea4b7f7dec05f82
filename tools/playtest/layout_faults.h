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

/// The least that a player can read or press, in window pixels.
struct Minimums {
  double text_height = 12;  ///< Of a line, from the top of its capitals to the bottom of its tails.
  double target_side = 40;  ///< The shorter side of a target, for a fingertip.

  /// A mouse pointer is finer than a finger, so with one a target may be smaller.
  static Minimums for_pointer(bool touch) {
    constexpr double kMouseTarget = 24;
    return touch ? Minimums{} : Minimums{.target_side = kMouseTarget};
  }
};

/// How a screen is judged, besides what its picture shows.
struct Judging {
  /// Its row of buttons scrolls sideways, so buttons and names may pass the side edges.
  bool scrolls_sideways = false;
  /// All that takes presses, buttons and other controls alike, in window pixels.
  std::vector<Rect> targets;
  Minimums least;
};

/// Texts, buttons and boxes of words that leave the window, buttons and boxes that overlap, and
/// texts that lie on other texts or partly on a button or a box. A text wholly on a button is
/// taken for its label, and one wholly in a box for its words.
///
/// Also lines of text lower than the minimum, targets narrower than it in the window, pictures
/// drawn over words in the window's own layer (a logo over a list), and pictures of that layer cut
/// by the window's edge (a panel half out of it).
///
/// Only what lies above the topmost cover is judged, pictures too: the rest is dimmed or hidden,
/// and out of reach. Faint text (less than half opaque) is decoration, not meant to be read, and
/// not judged.
std::vector<Fault> layout_faults(const Picture& picture, Vec2 window, const Judging& judging);

}  // namespace radidode
