#pragma once

#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace radidode {

/// What the search needs to know of a ball.
struct Jewel {
  Vec2 spot{};  ///< In board units.
  Color color;
};

/// The indices of all jewels in groups of three or more of a colour. A jewel is listed once for
/// each walk that marks it: a lone group of three gives six entries, and anything more gives more.
std::vector<std::size_t> find_matches(std::span<const Jewel> jewels);

bool are_neighbours(Vec2 a, Vec2 b);

}  // namespace radidode
