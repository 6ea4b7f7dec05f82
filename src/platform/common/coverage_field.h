#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace radidode {

/// A letter drawn as how much of each pixel it covers, finer than the field to be made of it.
struct Coverage {
  Pixels size{};
  std::vector<std::uint8_t> alpha;  ///< Row by row; 255 is covered.
};

/// The distance field of a letter, as the baked glyphs have it: 128 on the outline, rising inward
/// and falling outward by 128 / `spread` a pixel. A pixel of the field is `fineness` pixels of the
/// coverage wide and high, and the coverage's size must be whole pixels of the field.
std::vector<std::uint8_t> distance_field(const Coverage& letter, int fineness, int spread);

}  // namespace radidode
