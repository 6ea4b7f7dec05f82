#pragma once

#include <string_view>
#include <vector>

#include "core/progress.h"

namespace radidode {

struct DayOfYear {
  int month = 1;
  int day = 1;

  bool operator==(const DayOfYear&) const = default;
};

inline constexpr DayOfYear kValentinesDay{2, 14};

DayOfYear day_of(DateTime moment);

/// An occasion that comes round every year.
struct CalendarEvent {
  DayOfYear event_date;
  std::string_view event_name;
  std::string_view event_lore;
};

using EventList = std::vector<CalendarEvent>;

/// The holidays, and then the days of the player's own history.
EventList array_eventList(const Progress& history);

/// The later rows first.
EventList events_on(const EventList& events, DayOfYear date);

}  // namespace radidode
