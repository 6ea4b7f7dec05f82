#pragma once

#include <chrono>

namespace radidode {

enum class Weekday { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

/// A moment as the local calendar and clock show it.
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
  Weekday weekday = Weekday::sunday;  ///< Ignored when building a date.
};

struct DateTime {
  double days = 0;  ///< Since 1970-01-01 00:00 UTC.

  /// Fields out of range carry over: day 32 of January is 1 February.
  static DateTime from_local(const LocalTime& time);
  LocalTime local() const;

  DateTime plus_seconds(double seconds) const;

  bool operator==(const DateTime&) const = default;
};

/// Spans are negative when `to` is the earlier.
double seconds_between(DateTime from, DateTime to);

/// With the seconds of both moments dropped.
std::chrono::minutes minutes_between(DateTime from, DateTime to);

int days_in_month(int year, int month);

}  // namespace radidode
