/*
 * Maps a keyboard designed in units onto a window. The constructor settles the size and the
 * corner; each box is then scaled and rounded by `adjust_x` and `adjust_y`, and `box_at` shifts it
 * to that corner. Nothing changes afterwards, so another window size needs a new layout.
 */
#include "services/keyboard/key_layout.h"

namespace radidode {
namespace {

constexpr Vec2 kBoardSize{800, 240};
constexpr Vec2 kKeySize{74, 54};
constexpr Vec2 kPitch{78, 60};
constexpr double kFirstRowY = 28;
constexpr double kBottomRowY = 208;

struct LetterRow {
  std::size_t keys;
  double first_x;
};

constexpr std::array<LetterRow, 3> kLetterRows{{{10, 50}, {9, 88}, {7, 166}}};
constexpr std::array<double, 2> kPunctuationX{200, 600};

struct SpecialPlace {
  Vec2 centre;
  double width;
};

/// By `SpecialKey`.
constexpr std::array<SpecialPlace, 5> kSpecialPlaces{{{{70, 148}, 104},
                                                      {{100, kBottomRowY}, 104},
                                                      {{400, kBottomRowY}, 304},
                                                      {{700, kBottomRowY}, 104},
                                                      {{725, 148}, 104}}};

constexpr double kShareAbove = 1 / 2.25;

/// The window's width, unless the keyboard would then be too tall for the room below its top.
double board_width(Vec2 window) {
  // At 1600 by 600 the height decides: 600 * 0.556 * 800 / 240 is about 1111 wide, and 333 tall.
  // At 800 by 600 the window's 800 is less and wins.
  return std::min(window.x, window.y * (1 - kShareAbove) * kBoardSize.x / kBoardSize.y);
}

}  // namespace

// The height needs the width, and the corner needs both, so the header must go on declaring the
// members in this order. The `min` for the top matters only when rounding the height up would push
// the bottom edge out of the window.
KeyLayout::KeyLayout(Vec2 window)
    : keyboardWidth(board_width(window)),
      keyboardHeight(std::round(kBoardSize.y * keyboardWidth / kBoardSize.x)),
      // A very wide window gets a narrower keyboard, in the middle.
      left_(std::round((window.x - keyboardWidth) / 2)),
      top_(std::min(window.y * kShareAbove, window.y - keyboardHeight)) {}

double KeyLayout::scale() const { return keyboardWidth / kBoardSize.x; }

Rect KeyLayout::box_of(std::size_t character_key) const {
  std::size_t column = character_key;
  double row_y = adjust_y(kFirstRowY);
  for (const LetterRow& row : kLetterRows) {
    if (column < row.keys) {
      // The pitch is rounded before it is multiplied, which keeps the gaps along a row equal.
      const double along = static_cast<double>(column) * adjust_x(kPitch.x);
      return box_at({adjust_x(row.first_x) + along, row_y}, kKeySize.x);
    }
    // Place 12 less the first row's 10 keys leaves column 2 of the second row, at 88 + 2 * 78 =
    // 244 units.
    column -= row.keys;
    row_y += adjust_y(kPitch.y);
  }
  // The rows use up 26 places, so 26 and 27 arrive here as 0 and 1; `at` throws for a larger one.
  return box_at({adjust_x(kPunctuationX.at(column)), adjust_y(kBottomRowY)}, kKeySize.x);
}

Rect KeyLayout::box_of(SpecialKey special) const {
  const SpecialPlace& place = kSpecialPlaces.at(static_cast<std::size_t>(special));
  return box_at({adjust_x(place.centre.x), adjust_y(place.centre.y)}, place.width);
}

double KeyLayout::adjust_x(double units) const { return std::round(units * scale()); }

double KeyLayout::adjust_y(double units) const {
  return std::round(units * keyboardHeight / kBoardSize.y);
}

Rect KeyLayout::box_at(Vec2 centre, double width) const {
  return Rect::around(centre + Vec2(left_, top_), {adjust_x(width), adjust_y(kKeySize.y)});
}

}  // namespace radidode
