/*
 * Splits an INI text into sections of keys and values, and converts single values to and from
 * numbers and strings. The constructor stores views into the text and notes any line it cannot
 * place. Callers then look up values, parse them and mark them as used; whatever stays unmarked,
 * together with the noted lines, is what `has_unused_content` reports. Writing goes through the
 * append functions, whose output the parse functions read back.
 */
#include "core/save/ini.h"

#include <algorithm>
#include <cmath>

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

namespace radidode {
namespace {

/// What is escaped in a quoted text, and the letter that follows the backslash for each.
constexpr std::string_view kEscaped{"\\\"\n\r\t\0", 6};
// Paired by position with `kEscaped`: the n at index 2 stands for the line feed at index 2.
// `kEscaped` gives its length because it ends in a null character, which would otherwise end the
// string early.
constexpr std::string_view kEscapeLetters = "\\\"nrt0";

std::string_view trimmed(std::string_view text) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view take_line(std::string_view& text) {
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view line = text.substr(0, end);
  // Skips the line feed too, but stops at the end of a last line that has none: for "a=1", `end`
  // is 3 and 3 characters go, not 4.
  text.remove_prefix(std::min(end + 1, text.size()));
  return trimmed(line);
}

bool is_enclosed(std::string_view text, char open, char close) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view inside(std::string_view enclosed) {
  return enclosed.substr(1, enclosed.size() - 2);
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  Section* current = nullptr;
  const bool ends_line = text.ends_with('\n');
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // The keys under a broken heading must not fall into the section before it.
      current = is_enclosed(line, '[', ']') ? &section(trimmed(inside(line))) : nullptr;
      has_broken_line_ |= current == nullptr;
      continue;
    }
    const std::size_t equals = line.find('=');
    // Without an equals sign, `npos + 1` wraps to 0 and this takes the whole line; the test below
    // then stops before storing it. Only the last line can be marked as cut off, since `text` is
    // empty by then.
    const Value value{.written = trimmed(line.substr(equals + 1)),
                      .cut_off = text.empty() && !ends_line};
    // The order matters, as `emplace` needs both a section and a key. It keeps the first of two
    // equal keys, and the second counts as a broken line.
    has_broken_line_ |= current == nullptr || equals == std::string_view::npos ||
                        !current->emplace(trimmed(line.substr(0, equals)), value).second;
  }
}

bool IniDocument::has_unused_content() const {
  for (const auto& [name, keys] : sections_) {
    for (const auto& [key, value] : keys) {
      if (!value.used) return true;
    }
  }
  return has_broken_line_;
}

std::optional<double> parse_number(std::string_view written) {
  if (is_enclosed(written, '"', '"')) written = inside(written);
  double number = 0;
  const char* const end = written.data() + written.size();
  const auto result = fast_float::from_chars(written.data(), end, number);
  // The whole text must be used up, so "12abc" is refused. The parser accepts "inf" and "nan",
  // hence the check for a finite number.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::string> parse_text(std::string_view written) {
  if (!written.starts_with('"')) return std::string(written);
  if (!is_enclosed(written, '"', '"')) return std::nullopt;

  std::string text;
  for (std::string_view rest = inside(written); !rest.empty(); rest.remove_prefix(1)) {
    if (rest.front() != '\\') {
      text += rest.front();
      continue;
    }
    rest.remove_prefix(1);
    // A backslash right before the closing quote leaves `rest` empty here, and the text is refused
    // instead of being read past its end.
    const std::size_t escape = rest.empty() ? std::string_view::npos : kEscapeLetters.find(rest[0]);
    if (escape == std::string_view::npos) return std::nullopt;
    text += kEscaped[escape];
  }
  return text;
}

void append_number(std::string& out, double number) {
  // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308.
  constexpr std::size_t kLongest = 32;
  char digits[kLongest];
  out.append(digits, fmt::format_to(digits, FMT_COMPILE("{}"), number));
}

void append_text(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Line feeds above all must be escaped: `take_line` splits at each one, even between quotes.
    const std::size_t escape = kEscaped.find(c);
    if (escape == std::string_view::npos) {
      out += c;
    } else {
      out += {'\\', kEscapeLetters[escape]};
    }
  }
  out += '"';
}

}  // namespace radidode
