/*
 * Handles images as plain rows of pixels: multiplies colour by alpha, finds and cuts out the
 * visible part, and pastes an image into a page with its edges stretched.
 */
#include "bake/image.h"

#include <algorithm>

#include <glm/common.hpp>

namespace radidode::bake {

void premultiply(Image& image) {
  for (Texel& texel : image.texels) {
    // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where a
    // plain division would give 50.
    for (std::uint8_t* channel : {&texel.red, &texel.green, &texel.blue}) {
      *channel = static_cast<std::uint8_t>((*channel * texel.alpha + 127) / 255);
    }
  }
}

// The region must lie within the image, since whole rows are copied without a bounds check.
Image crop(const Image& image, Region region) {
  Image piece = Image::filled(region.size);
  for (int y = 0; y < region.size.y; ++y) {
    std::copy_n(&image.at(region.corner.x, region.corner.y + y), region.size.x, &piece.at(0, y));
  }
  return piece;
}

Region visible_region(const Image& image) {
  constexpr int kRim = 2;
  Pixels low = image.size;
  Pixels high{0, 0};
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      if (image.at(x, y).alpha == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      // Rows come from top to bottom, so the current one is the lowest so far and needs no
      // maximum.
      high = {std::max(high.x, x + 1), y + 1};
    }
  }
  // Nothing was visible; one clear pixel stands in, so that sizes taken from the region stay above
  // zero.
  if (high.y == 0) return {.size = {1, 1}};
  low = glm::max(low - kRim, 0);
  return {low, glm::min(high + kRim, image.size) - low};
}

void paste_extruded(Image& page, const Image& image, Pixels corner, Region cell) {
  const Pixels end = cell.corner + cell.size;
  for (int y = cell.corner.y; y < end.y; ++y) {
    // Clamping picks the nearest row of the image: pasted at row 4, its row 0 also fills page rows
    // 0 to 3 of the cell.
    const int row = std::clamp(y - corner.y, 0, image.size.y - 1);
    for (int x = cell.corner.x; x < end.x; ++x) {
      page.at(x, y) = image.at(std::clamp(x - corner.x, 0, image.size.x - 1), row);
    }
  }
}

}  // namespace radidode::bake
