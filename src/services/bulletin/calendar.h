#pragma once

#include "services/bulletin/events.h"
#include "services/bulletin/panel.h"

namespace radidode {

/// This month's days, dragged about by the row of weekdays. Its place is kept in the options:
/// its left edge, and the middle of its first week. Until it is dragged, it stands in the window's
/// lower right corner, and so it does in a window too small for the kept place. The place is kept
/// all the same, so that turning a phone and back puts it where it was.
class Calendar {
 public:
  static constexpr double kCell = 32;
  static constexpr double kWidth = 8 * kCell;

  bool selected = false;  ///< It is being dragged.

  /// Shrinks with a narrow or a short window, and never grows.
  static double scale(const GameState& state);
  /// Where its top left corner is drawn.
  static Vec2 corner(const GameState& state);

  /// Answers the day under the pointer, or 0.
  int draw_calendar(Panel& panel, const LocalTime& today, const EventList& events);

 private:
  void drag(Panel& panel, bool is_on_grip);
};

}  // namespace radidode
