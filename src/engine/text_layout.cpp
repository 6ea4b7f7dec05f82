/*
 * Breaks a text into lines and measures them. Widths are summed in ems, so wrapping is decided
 * before the final size is known, and shrinking to `max_width` does not move the breaks. The lines
 * are views into the caller's text, which must outlive the layout.
 */
#include "engine/text_layout.h"

#include "engine/utf8.h"

namespace radidode {
namespace {

double ems_of(std::string_view text, const Typeface& typeface) {
  double width = 0;
  while (!text.empty()) width += typeface.glyph(take_character(text)).advance;
  return width;
}

std::vector<std::string_view> split_at_breaks(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t hash = text.find('#');
    // Looks for CR LF only before the next "#", so whichever comes first ends the line. Empty text
    // still gives one empty line, which keeps the count of gaps in `lay_out` from wrapping below
    // zero.
    const std::size_t end = std::min(hash, text.substr(0, hash).find("\r\n"));
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + (end == hash ? 1 : 2));
  }
}

/// The length of the most whole words that fit; the first always counts as fitting.
std::size_t fitting_length(std::string_view line, double most_ems, const Typeface& typeface) {
  // Searching from 1 keeps a leading space with the first word, so a piece that is cut off is
  // never empty.
  std::size_t length = std::min(line.find(' ', 1), line.size());
  while (length < line.size()) {
    const std::size_t longer = std::min(line.find(' ', length + 1), line.size());
    if (ems_of(line.substr(0, longer), typeface) > most_ems) break;
    length = longer;
  }
  return length;
}

}  // namespace

TextLayout lay_out(std::string_view text, const TextStyle& style, const Typeface& typeface) {
  TextLayout layout;
  double widest = 0;
  const auto add_line = [&](std::string_view line) {
    layout.lines.push_back({line, ems_of(line, typeface)});
    widest = std::max(widest, layout.lines.back().width);
  };
  const std::vector<std::string_view> lines =
      style.plain ? std::vector<std::string_view>{text} : split_at_breaks(text);
  for (std::string_view line : lines) {
    while (style.wrap_width > 0) {
      const std::size_t length = fitting_length(line, style.wrap_width / style.font.size, typeface);
      if (length == line.size()) break;
      add_line(line.substr(0, length));
      // The 1 drops the space at the break.
      line.remove_prefix(length + 1);
    }
    add_line(line);
  }

  layout.em = style.font.size * style.scale;
  // Ten ems at 20 pixels make 200; a `max_width` of 150 then brings the em down to 15.
  if (style.max_width > 0 && widest * layout.em > style.max_width) {
    layout.em = style.max_width / widest;
  }
  for (TextLayout::Line& line : layout.lines) line.width *= layout.em;
  // Spacing is turned into ems first, so it follows both the scale and the shrinking.
  layout.line_pitch = layout.em * (style.line_spacing > 0 ? style.line_spacing / style.font.size
                                                          : typeface.line_height);
  const auto gaps = static_cast<double>(layout.lines.size() - 1);
  layout.size = {widest * layout.em, gaps * layout.line_pitch + typeface.line_height * layout.em};
  return layout;
}

}  // namespace radidode
