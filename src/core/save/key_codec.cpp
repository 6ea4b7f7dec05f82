#include "core/save/key_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/records.h"
#include "engine/utf8.h"

namespace radidode {
namespace {

constexpr std::size_t kMostRowDigits = 9;

/// Takes the digits off the front of the text, or else what is no digit.
std::string_view take_run(std::string_view& text, bool of_digits) {
  std::size_t length = 0;
  while (length < text.size() && (text[length] >= '0' && text[length] <= '9') == of_digits)
    ++length;
  const std::string_view run = text.substr(0, length);
  text.remove_prefix(length);
  return run;
}

/// Calls `found` with each number that a run of digits starts or ends with: "DojoData123" may be
/// of row 3 or 23, or in the backpack of row 1 or 12.
template <class Found>
void numbers_in(std::string_view key, Found found) {
  const auto report = [&found](std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    found(number);
  };
  while (!key.empty()) {
    take_run(key, false);
    const std::string_view run = take_run(key, true);
    for (std::size_t length = 1; length <= std::min(run.size(), kMostRowDigits); ++length) {
      report(run.substr(0, length));
      report(run.substr(run.size() - length));
    }
  }
}

}  // namespace

void KeyCursor::go_to_row(int number) {
  row_ = number;
  row_digits_ = std::to_string(number);
}

void KeyCursor::append_key(std::string& out, KeyName name) const {
  for (const std::string_view piece : name) {
    for (const char c : piece) {
      if (c == '#') {
        out += row_digits_;
      } else {
        out += c;
      }
    }
  }
}

void KeyWriter::section(std::string_view name) { text.append("[").append(name).append("]\n"); }

void KeyWriter::put(KeyName name, const std::string& value) {
  append_key(text, name);
  append_text(text += '=', value);
  text += '\n';
}

void KeyWriter::put(KeyName name, double value) {
  // Left out, it reads back as its default; written, it would mark the file as damaged.
  if (!std::isfinite(value)) return;
  append_key(text, name);
  append_number(text += '=', value);
  text += '\n';
}

IniDocument::Value* KeyReader::find(KeyName name) {
  key_.clear();
  append_key(key_, name);
  const auto entry = section_->find(key_);
  if (entry == section_->end()) return nullptr;
  ++keys_found_;
  return &entry->second;
}

KeyReader::RowNumbers KeyReader::possible_rows() {
  const IniDocument::Value* written = find({"Size"});
  RowNumbers rows{.size_lost = written == nullptr || written->cut_off};
  // A garbled, cut or lost size must not cost the rows that are there.
  double size = std::numeric_limits<double>::max();
  if (!rows.size_lost) key({"Size"}, size, size);

  std::unordered_set<int> numbers;
  for (const auto& [name, value] : *section_) {
    numbers_in(name, [&](int number) {
      if (number >= 1 && number <= size) numbers.insert(number);
    });
  }
  rows.numbers.assign(numbers.begin(), numbers.end());
  std::sort(rows.numbers.begin(), rows.numbers.end());
  lost_a_size_ |= rows.size_lost && !rows.numbers.empty();
  return rows;
}

bool KeyReader::get(std::string_view written, std::string& field) {
  std::optional<std::string> text = parse_text(written);
  if (!text) return false;
  // What no keyboard could type costs room and time wherever it is drawn.
  std::string_view rest = *text;
  for (std::size_t kept = 0; kept < kLongestTypedName && !rest.empty(); ++kept)
    take_character(rest);
  cut_a_text_ |= !rest.empty();
  text->resize(text->size() - rest.size());
  field = std::move(*text);
  return true;
}

bool KeyReader::get(std::string_view written, double& field) {
  const std::optional<double> number = parse_number(written);
  if (number) field = *number;
  return number.has_value();
}

bool KeyReader::get(std::string_view written, int& field) {
  const std::optional<double> number = parse_number(written);
  if (!number || *number != std::floor(*number)) return false;
  if (std::abs(*number) > std::numeric_limits<int>::max()) return false;
  field = static_cast<int>(*number);
  return true;
}

bool KeyReader::get(std::string_view written, bool& field) {
  int number = 0;
  if (!get(written, number) || number < 0 || number > 1) return false;
  field = number == 1;
  return true;
}

bool KeyReader::get(std::string_view written, Color& field) {
  int packed = 0;
  if (!get(written, packed) || packed < 0 || packed > kWhite.packed()) return false;
  field = Color::unpack(packed);
  return true;
}

}  // namespace radidode
