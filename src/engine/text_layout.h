#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/atlas.h"
#include "engine/color.h"

namespace radidode {

struct Font {
  double size = 20;  ///< Pixels to the em at scale 1.
  double slant = 0;  ///< How far the letters lean right per pixel of height.
};

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

/// A second copy of a text, drawn beneath it.
struct TextShadow {
  Vec2 offset{2, 2};
  Paint paint = kBlack;
};

/// In every text "#" and CR LF break the line, unless it is plain.
struct TextStyle {
  Font font;
  double scale = 1;
  Paint paint = kWhite;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double angle = 0;
  double wrap_width = 0;    ///< Before scaling; 0 never wraps.
  double line_spacing = 0;  ///< Before scaling; 0 is the font's own.
  double max_width = 0;     ///< After scaling; a wider text shrinks to fit.
  std::optional<TextShadow> shadow;
  std::optional<Color> outline;
  bool plain = false;  ///< Breaks no line: for names, in which "#" is one more letter.

  TextStyle centred() const {
    TextStyle style = *this;
    style.halign = HAlign::centre;
    style.valign = VAlign::middle;
    return style;
  }
};

/// A text broken into lines. All lengths are as drawn.
struct TextLayout {
  struct Line {
    std::string_view text;
    double width = 0;
  };

  std::vector<Line> lines;
  double em = 0;
  double line_pitch = 0;
  Vec2 size{};
};

TextLayout lay_out(std::string_view text, const TextStyle& style, const Typeface& typeface);

}  // namespace radidode
