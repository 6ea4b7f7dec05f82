/*
 * Builds the list of yearly occasions and finds those of a given date. Fixed holidays come first
 * and the player's own days are added behind them, and the search runs from the back, so personal
 * days lead. Dates carry no year and are taken from local time.
 */
#include "services/bulletin/events.h"

#include <algorithm>
#include <iterator>

namespace radidode {
namespace {

constexpr std::array<CalendarEvent, 12> kHolidays{{
    {{9, 24}, "Calendar System Created", "Before this, it was always Tuesday."},
    {{10, 5}, "Balloon Fiesta", "Round, wobbly and airborne. Role models!"},
    {{10, 31}, "Halloween", "Everyone is going as a pudding again."},
    {{11, 28}, "Thanksgiving", "Be thankful. Stay away from the sauce boat."},
    {{12, 25}, "Christmas", "No feet, yet so many stockings."},
    {{1, 1}, "New Years!", "This year's resolution: get in a shape."},
    {{4, 1}, "April Fool's Day", "Your shoelace is untied. Made you look!"},
    {{4, 20}, "Easter", "Please do not hide OUR eggs."},
    {{2, 2}, "Groundhog Day", "Haven't you read this one before?"},
    {{3, 4}, "Mardi Gras 2014", "The parade was so good, we kept the year."},
    {kValentinesDay, "Valentine's Day", "Everyone is a little gooier today."},
    {{3, 17}, "St. Patrick's Day", "The green ones are unbearably smug."},
}};

// The day is raised without a look at the month's length, so 31 October is passed on as 32 October
// and from_local has to carry it to 1 November. Noon keeps the result clear of clock changes
// around midnight.
DayOfYear day_after(DateTime moment) {
  const LocalTime time = moment.local();
  return day_of(DateTime::from_local({time.year, time.month, time.day + 1, 12}));
}

}  // namespace

DayOfYear day_of(DateTime moment) {
  const LocalTime time = moment.local();
  return {time.month, time.day};
}

EventList array_eventList(const Progress& history) {
  EventList events(kHolidays.begin(), kHolidays.end());
  events.push_back({day_of(history.installDate), "Game First Installed",
                    "On this day you first opened Radidode#"
                    "and found two eggs on a lawn.#"
                    "It has been wobbling along ever since.#"
                    "Happy anniversary!"});
  // The upgrade date is read only behind its flag, as the two are set together when the segment is
  // bought. One purchase gives two entries, for the day itself and the day after.
  if (history.upgradeRight) {
    events.push_back({day_of(history.upgradeRightDate), "Under Construction!",
                      "Work began on the right segment.#"
                      "Construct leaned on a shovel all day#"
                      "to keep it from falling over."});
    events.push_back({day_after(history.upgradeRightDate), "New Construction!",
                      "The right segment was finished!#"
                      "Twice the lawn, and right on time.#"
                      "Nobody was more shocked than Construct."});
  }
  return events;
}

// If the game was installed on a 25 December, that entry comes first and Christmas second. A date
// without events gives an empty list.
EventList events_on(const EventList& events, DayOfYear date) {
  EventList found;
  std::copy_if(events.rbegin(), events.rend(), std::back_inserter(found),
               [date](const CalendarEvent& event) { return event.event_date == date; });
  return found;
}

}  // namespace radidode
