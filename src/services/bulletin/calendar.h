#pragma once

#include "services/bulletin/events.h"
#include "services/bulletin/panel.h"

namespace radidode {

/// This month's days, dragged about by the row of weekdays. Its place is kept in the options:
/// its left edge, and the middle of its first week.
class Calendar {
 public:
  static constexpr double kCell = 32;
  static constexpr double kWidth = 8 * kCell;

  bool selected = false;  ///< It is being dragged.

  /// Where its top left corner is.
  static Vec2 corner(const GameState& state);

  /// Answers the day under the pointer, or 0.
  int draw_calendar(Panel& panel, const LocalTime& today, const EventList& events);

 private:
  void drag(Panel& panel, bool is_on_grip);
};

}  // namespace radidode
