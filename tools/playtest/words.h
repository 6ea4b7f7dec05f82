#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/date_time.h"
#include "engine/input.h"
#include "playtest/driver.h"

namespace radidode {

/// Takes a line apart from the left. Each call throws PlaytestError for what it cannot use.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  bool empty() const;
  std::string_view word(std::string_view what);
  /// All that is left after one space, just as it stands.
  std::string_view text();
  /// A whole number, 0 or more.
  template <class Integer = int>
  Integer count();
  Vec2 point();
  /// As in 2027-03-09T10:00:00.
  LocalTime time();
  /// As in 960x540.
  Pixels size();
  /// By SDL's name for it.
  Key key();

  template <class T>
  T choice(std::initializer_list<std::pair<std::string_view, T>> options) {
    std::string names;
    for (const auto& option : options) names.append(names.empty() ? "" : "|").append(option.first);
    const std::string_view given = word(names);
    for (const auto& [name, value] : options) {
      if (name == given) return value;
    }
    reject(given, names);
  }

  /// Nothing may be left.
  void finish();

 private:
  [[noreturn]] static void reject(std::string_view given, std::string_view what);
  double number();

  std::string_view rest_;
};

}  // namespace radidode
