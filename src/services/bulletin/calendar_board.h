#pragma once

#include "services/bulletin/board.h"
#include "services/bulletin/calendar.h"

namespace radidode {

/// What the billboard shows: the date, today's events and the month.
class CalendarBoard : public Board {
 public:
  explicit CalendarBoard(const Progress& history) : events_(array_eventList(history)) {}

 private:
  std::string_view title() const override { return "Bulletin"; }
  void step(Game& game) override;
  void run(Panel& panel) override;

  EventList events_;
  Calendar calendar_;
};

}  // namespace radidode
