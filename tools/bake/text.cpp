/*
 * Reads and writes whole files and cuts text into pieces and numbers, with an Error thrown when a
 * file or a number fails. The pieces that split returns are views into the caller's text, so that
 * text must outlive them; parse_numbers is built on split and hands back plain values.
 */
#include "bake/text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fast_float/fast_float.h>

#include "bake/error.h"

namespace radidode::bake {

std::string read_file(const std::filesystem::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read {}", file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void write_file(const std::filesystem::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  // The flush makes a failed write show up here; left to the destructor, it would pass unnoticed.
  if (!(out << content).flush()) throw Error("cannot write {}", file.string());
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    if (!piece.empty()) pieces.push_back(piece);
    // The separator goes along with its piece. The last piece may have none after it, hence the
    // min: "a,,b" shrinks from 4 characters to 2, 1 and 0.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

std::vector<double> parse_numbers(std::string_view text, std::string_view separators,
                                  std::size_t count) {
  std::vector<double> numbers;
  for (const std::string_view piece : split(text, separators)) {
    const char* const end = piece.data() + piece.size();
    const auto [stop, error] = fast_float::from_chars(piece.data(), end, numbers.emplace_back());
    // from_chars stops at the first character it cannot use, so "12px" gives 12 with stop short of
    // the end. It also accepts "nan" and "inf", which isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(numbers.back())) {
      throw Error("'{}' is not a number", piece);
    }
  }
  if (numbers.size() != count) throw Error("'{}' should be {} numbers", text, count);
  return numbers;
}

}  // namespace radidode::bake
