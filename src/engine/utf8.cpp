/*
 * Decodes UTF-8 from the front of a view, one character at a time. Counting and cutting walk with
 * the same decoder, so they agree on where characters begin, even in malformed text.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <bit>

namespace radidode {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones give the length of the sequence: 0xe2 has three, so two more bytes must
  // follow. On failure only the lead is gone, and the next call resumes at the byte after it.
  const int length = std::countl_one(lead);
  const std::string_view rest = text.substr(0, length - 1);
  if (length < 2 || length > 4 || static_cast<int>(rest.size()) < length - 1 ||
      !std::all_of(rest.begin(), rest.end(), is_continuation)) {
    return kReplacement;
  }
  char32_t character = lead & (0x7fU >> length);
  for (const char byte : rest) character = character << 6 | (byte & 0x3fU);
  text.remove_prefix(rest.size());
  return character;
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) take_character(text);
  return count;
}

void remove_last_character(std::string& text) {
  std::size_t last_start = 0;
  for (std::string_view rest = text; !rest.empty(); take_character(rest)) {
    // Ends as the start of the last character; empty text stays empty.
    last_start = text.size() - rest.size();
  }
  text.resize(last_start);
}

}  // namespace radidode
