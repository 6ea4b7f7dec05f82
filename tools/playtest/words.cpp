/*
 * Takes a command line or an option's value apart into typed arguments, from left to right. The
 * readers cut what they use off the front of rest_, so they must be called in the order of the
 * arguments, and finish then makes sure that nothing is left. Input that does not fit throws a
 * PlaytestError saying what was expected. Words and texts are handed out as views, valid only
 * while the caller's text is.
 */
#include "playtest/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/sdl/event_translator.h"

namespace radidode {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text) {
  // For a text of blanks alone the search gives npos, so min removes everything; below, npos + 1
  // wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
bool parse(std::string_view text, Number& value) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12px" stops early and fails, as does a value too large
  // for its type.
  return error == std::errc() && stop == end;
}

/// Whole numbers with exactly these marks between them; none if the text is anything else.
std::vector<int> numbers_between(std::string_view marks, std::string_view text) {
  // One number more than there are marks, so a good result is never empty and an empty one can
  // stand for failure. With the mark "x", "960x540" gives 960 and 540, while "960x540x2" fails on
  // "540x2".
  std::vector<int> numbers(marks.size() + 1);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const std::size_t mark = text.find(marks[i]);
    if (mark == std::string_view::npos || !parse(text.substr(0, mark), numbers[i])) return {};
    text.remove_prefix(mark + 1);
  }
  if (!parse(text, numbers.back())) return {};
  return numbers;
}

bool within(int value, int least, int most) { return least <= value && value <= most; }

}  // namespace

bool Words::empty() const { return trimmed(rest_).empty(); }

std::string_view Words::word(std::string_view what) {
  if (empty()) throw PlaytestError(fmt::format("expected {}", what));
  rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
  const std::string_view first = rest_.substr(0, rest_.find_first_of(kBlanks));
  // The blank after the word stays in rest_; `text` counts on it.
  rest_.remove_prefix(first.size());
  return first;
}

std::string_view Words::text() {
  if (rest_.size() < 2) throw PlaytestError("expected a text");
  // Drops just the one blank that parts the text from the command and keeps the others: "type"
  // followed by three blanks types two.
  return std::exchange(rest_, {}).substr(1);
}

template <class Integer>
Integer Words::count() {
  constexpr std::string_view kWhat = "a whole number";
  const std::string_view given = word(kWhat);
  Integer value = 0;
  // The sign is refused here because from_chars would accept it for an int.
  if (given.starts_with('-') || !parse(given, value)) reject(given, kWhat);
  return value;
}

// The template's body is in this file only, so the types that other files use are instantiated
// here.
template int Words::count<int>();
template std::uint64_t Words::count<std::uint64_t>();

Vec2 Words::point() {
  // Read first by itself, which fixes x before y.
  const double x = number();
  return {x, number()};
}

LocalTime Words::time() {
  constexpr std::string_view kWhat = "a time like 2027-03-09T10:00:00";
  const std::string_view given = word(kWhat);
  const std::vector<int> fields = numbers_between("--T::", given);
  if (fields.empty()) reject(given, kWhat);
  const LocalTime time{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  // The month is checked before days_in_month is asked about it. 2027-02-29 is refused, as that
  // February has 28 days.
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) ||
      !within(time.day, 1, days_in_month(time.year, time.month)) || !within(time.hour, 0, 23) ||
      !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    reject(given, kWhat);
  }
  return time;
}

Pixels Words::size() {
  constexpr std::string_view kWhat = "a size like 960x540";
  constexpr int kLongestSide = 16384;
  const std::string_view given = word(kWhat);
  const std::vector<int> sides = numbers_between("x", given);
  if (sides.empty() || !within(sides[0], 1, kLongestSide) || !within(sides[1], 1, kLongestSide)) {
    reject(given, kWhat);
  }
  return {sides[0], sides[1]};
}

Key Words::key() {
  // Some names have two words, like "Left Alt".
  const std::string name(trimmed(std::exchange(rest_, {})));
  // SDL wants a null-terminated string, hence the copy in `name`.
  const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
  if (code == SDLK_UNKNOWN) reject(name, "the name of a key");
  return sdl::key_of(code);
}

void Words::finish() {
  // For "wait 5 6" the message is: expected nothing more, not "6".
  if (!empty()) reject(trimmed(rest_), "nothing more");
}

// Must not return, since callers go on to use the value they have just refused.
void Words::reject(std::string_view given, std::string_view what) {
  throw PlaytestError(fmt::format("expected {}, not \"{}\"", what, given));
}

double Words::number() {
  constexpr std::string_view kWhat = "a number";
  const std::string_view given = word(kWhat);
  double value = 0;
  // from_chars also reads "inf" and "nan", which are no use as coordinates.
  if (!parse(given, value) || !std::isfinite(value)) reject(given, kWhat);
  return value;
}

}  // namespace radidode
