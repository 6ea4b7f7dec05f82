#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

namespace radidode {

/// What a key types on each of the three pages.
struct KeyFace {
  std::string_view letter;
  std::string_view alt1;
  std::string_view alt2;
};

// clang-format off
/// Row by row, then comma and period.
inline constexpr std::array<KeyFace, 28> kKeyFaces{{
    {"q", "1", "~"}, {"w", "2", "`"}, {"e", "3", "|"}, {"r", "4", "•"}, {"t", "5", "√"},
    {"y", "6", "π"}, {"u", "7", "÷"}, {"i", "8", "×"}, {"o", "9", "{"}, {"p", "0", "}"},

    {"a", "@", "£"}, {"s", "$", "¢"}, {"d", "%", "€"}, {"f", "&", "°"}, {"g", "*", "^"},
    {"h", "-", "_"}, {"j", "+", "="}, {"k", "(", "["}, {"l", ")", "]"},

    {"z", "!", "™"}, {"x", "\"", "®"}, {"c", "'", "©"}, {"v", ":", "¶"}, {"b", ";", "\\"},
    {"n", "/", "<"}, {"m", "?", ">"},

    {",", ",", ","}, {".", ".", "."},
}};
// clang-format on

enum class SpecialKey { caps, page, space, enter, erase };

inline constexpr std::array kSpecialKeys{SpecialKey::caps, SpecialKey::page, SpecialKey::space,
                                         SpecialKey::enter, SpecialKey::erase};

/// Where the keys lie in a window. They are designed on 800 by 240 units and land on whole pixels.
class KeyLayout {
 public:
  explicit KeyLayout(Vec2 window);

  double left() const { return left_; }
  double top() const { return top_; }
  /// The whole keyboard, gaps and all.
  Rect area() const { return Rect::at({left_, top_}, {keyboardWidth, keyboardHeight}); }
  /// Window pixels per unit.
  double scale() const;

  /// By its place in `kKeyFaces`.
  Rect box_of(std::size_t character_key) const;
  Rect box_of(SpecialKey special) const;

 private:
  double adjust_x(double units) const;
  double adjust_y(double units) const;
  Rect box_at(Vec2 centre, double width) const;

  double keyboardWidth;
  double keyboardHeight;
  double left_;
  double top_;
};

}  // namespace radidode
