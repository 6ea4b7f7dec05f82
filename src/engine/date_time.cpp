/*
 * Converts between days since 1970 and the local calendar through mktime and localtime_r, so both
 * ways follow the machine's time zone. Clock readings and spans pass through to_seconds, which
 * bounds and rounds the stored days first.
 */
#include "engine/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace radidode {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kEpochYear = 1900;  // of struct tm

/// A stored date may be any number; the calendar ends about a thousand years either way.
double to_seconds(DateTime moment) {
  constexpr double kFarthestDay = 365'000;
  // Days are not exact in binary. Whole milliseconds keep noon from reading as 11:59:59.
  return std::round(std::clamp(moment.days, -kFarthestDay, kFarthestDay) * kSecondsPerDay * 1000) /
         1000;
}

}  // namespace

DateTime DateTime::from_local(const LocalTime& time) {
  std::tm fields{};
  fields.tm_year = time.year - kEpochYear;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  // Leaves it to mktime whether summer time applies.
  fields.tm_isdst = -1;
  return {static_cast<double>(std::mktime(&fields)) / kSecondsPerDay};
}

LocalTime DateTime::local() const {
  // Floor picks the earlier second before 1970 too: -0.5 becomes -1, not 0.
  const auto seconds =
      static_cast<std::time_t>(static_cast<std::int64_t>(std::floor(to_seconds(*this))));
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {.year = fields.tm_year + kEpochYear,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .weekday = static_cast<Weekday>(fields.tm_wday)};
}

DateTime DateTime::plus_seconds(double seconds) const { return {days + seconds / kSecondsPerDay}; }

double seconds_between(DateTime from, DateTime to) { return to_seconds(to) - to_seconds(from); }

std::chrono::minutes minutes_between(DateTime from, DateTime to) {
  // From 10:00:59 to 10:01:01 counts as 1 minute, though only 2 seconds pass.
  const double span = std::floor(to_seconds(to) / 60) - std::floor(to_seconds(from) / 60);
  return std::chrono::minutes{static_cast<std::chrono::minutes::rep>(span)};
}

int days_in_month(int year, int month) {
  // Day 0 of the next month is the last of this one, and month 13 carries over to January. Noon
  // keeps a clock change from moving the day.
  return DateTime::from_local({.year = year, .month = month + 1, .day = 0, .hour = 12}).local().day;
}

}  // namespace radidode
