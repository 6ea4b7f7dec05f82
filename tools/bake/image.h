#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace radidode::bake {

struct Texel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Texel&) const = default;
};

/// A rectangle of whole pixels.
struct Region {
  Pixels corner{};
  Pixels size{};

  /// In fractions of an image of that size.
  Rect within(Pixels whole) const {
    return Rect::spanning(Vec2(corner) / Vec2(whole), Vec2(corner + size) / Vec2(whole));
  }
};

struct Image {
  Pixels size{};
  std::vector<Texel> texels;  ///< Row by row.

  static Image filled(Pixels size, Texel texel = {}) {
    return {size, std::vector(static_cast<std::size_t>(size.x) * size.y, texel)};
  }

  Texel& at(int x, int y) { return texels[y * size.x + x]; }
  const Texel& at(int x, int y) const { return texels[y * size.x + x]; }

  bool operator==(const Image&) const = default;
};

void premultiply(Image& image);

Image crop(const Image& image, Region region);

/// What is not transparent, with a thin clear rim for the filter to fade into. Never empty.
Region visible_region(const Image& image);

/// Draws `image` at `corner` and repeats its edge pixels outward until `cell` is full.
void paste_extruded(Image& page, const Image& image, Pixels corner, Region cell);

}  // namespace radidode::bake
