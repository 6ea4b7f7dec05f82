#pragma once

#include <algorithm>
#include <cstdint>

namespace radidode {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  /// Channels are rounded and kept within 0 to 255.
  static constexpr Color rgb(double red, double green, double blue) {
    return {channel(red), channel(green), channel(blue)};
  }
  /// As artists write it: 0xRRGGBB.
  static constexpr Color hex(int rgb) { return {byte(rgb >> 16), byte(rgb >> 8), byte(rgb)}; }
  /// As save files hold it, with blue in the high byte.
  static constexpr Color unpack(int bgr) { return {byte(bgr), byte(bgr >> 8), byte(bgr >> 16)}; }
  constexpr int packed() const { return red | green << 8 | blue << 16; }

  bool operator==(const Color&) const = default;

 private:
  static constexpr std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value & 0xff); }
  static constexpr std::uint8_t channel(double value) {
    return byte(static_cast<int>(std::clamp(value, 0.0, 255.0) * 2 + 1) / 2);
  }
};

/// Moves each channel `amount` (0 to 1) of the way from one colour to the other.
constexpr Color blend(Color from, Color to, double amount) {
  return Color::rgb(from.red + (to.red - from.red) * amount,
                    from.green + (to.green - from.green) * amount,
                    from.blue + (to.blue - from.blue) * amount);
}

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kOrange{255, 160, 64};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kDarkGreen{0, 128, 0};
inline constexpr Color kCyan{0, 255, 255};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kPurple{128, 0, 128};

/// A colour and an opacity; a plain colour is an opaque paint.
struct Paint {
  constexpr Paint(Color hue = kWhite, double opacity = 1) : color(hue), alpha(opacity) {}

  Color color;
  double alpha;
};

}  // namespace radidode
