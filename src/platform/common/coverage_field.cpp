#include "platform/common/coverage_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radidode {
namespace {

constexpr std::uint8_t kHalfCovered = 128;

/// Squared distances along one line to the nearest marked place, where `line` holds 0 for one and
/// a huge number elsewhere: the lower envelope of parabolas, in linear time.
void transform_line(std::vector<double>& line, int count) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::vector<int> apex(static_cast<std::size_t>(count));
  std::vector<double> from(static_cast<std::size_t>(count) + 1);
  std::vector<double> result(static_cast<std::size_t>(count));
  const auto at = [&](int q) { return line[static_cast<std::size_t>(q)] + double(q) * q; };
  int k = 0;
  from[0] = -kInfinity;
  from[1] = kInfinity;
  for (int q = 1; q < count; ++q) {
    double crossing = 0;
    while (true) {
      const int p = apex[static_cast<std::size_t>(k)];
      crossing = (at(q) - at(p)) / (2.0 * (q - p));
      if (crossing > from[static_cast<std::size_t>(k)] || k == 0) break;
      --k;
    }
    ++k;
    apex[static_cast<std::size_t>(k)] = q;
    from[static_cast<std::size_t>(k)] = crossing;
    from[static_cast<std::size_t>(k) + 1] = kInfinity;
  }
  k = 0;
  for (int q = 0; q < count; ++q) {
    while (from[static_cast<std::size_t>(k) + 1] < q) ++k;
    const int p = apex[static_cast<std::size_t>(k)];
    result[static_cast<std::size_t>(q)] =
        double(q - p) * (q - p) + line[static_cast<std::size_t>(p)];
  }
  std::copy(result.begin(), result.end(), line.begin());
}

/// For every pixel, the squared distance to the nearest pixel that is marked.
std::vector<double> squared_distances_to(const std::vector<bool>& marked, Pixels size) {
  // Farther than any two pixels, yet small enough for every sum to stay exact.
  const double far = 2.0 * (double(size.x) * size.x + double(size.y) * size.y) + 1;
  std::vector<double> grid(marked.size());
  std::transform(marked.begin(), marked.end(), grid.begin(),
                 [far](bool each) { return each ? 0 : far; });
  std::vector<double> line(static_cast<std::size_t>(std::max(size.x, size.y)));
  const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * size.x + x; };
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) line[static_cast<std::size_t>(y)] = grid[index(x, y)];
    transform_line(line, size.y);
    for (int y = 0; y < size.y; ++y) grid[index(x, y)] = line[static_cast<std::size_t>(y)];
  }
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(index(0, y)), size.x, line.begin());
    transform_line(line, size.x);
    std::copy_n(line.begin(), size.x, grid.begin() + static_cast<std::ptrdiff_t>(index(0, y)));
  }
  return grid;
}

}  // namespace

std::vector<std::uint8_t> distance_field(const Coverage& letter, int fineness, int spread) {
  const Pixels fine = letter.size;
  const Pixels size = fineness > 0 ? fine / fineness : Pixels{};
  if (fineness <= 0 || spread <= 0 || size.x <= 0 || size.y <= 0 || size * fineness != fine ||
      letter.alpha.size() != static_cast<std::size_t>(fine.x) * fine.y) {
    return {};
  }
  std::vector<bool> inside(letter.alpha.size());
  std::transform(letter.alpha.begin(), letter.alpha.end(), inside.begin(),
                 [](std::uint8_t alpha) { return alpha >= kHalfCovered; });
  std::vector<bool> outside(inside.size());
  std::transform(inside.begin(), inside.end(), outside.begin(), [](bool each) { return !each; });
  const std::vector<double> to_inside = squared_distances_to(inside, fine);
  const std::vector<double> to_outside = squared_distances_to(outside, fine);

  // In fine pixels, from the boundary between a pixel and its neighbour of the other kind.
  const auto signed_distance = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * fine.x + x;
    return inside[i] ? std::sqrt(to_outside[i]) - 0.5 : 0.5 - std::sqrt(to_inside[i]);
  };
  const int middle = fineness / 2;
  const int before_middle = (fineness - 1) / 2;
  std::vector<std::uint8_t> field(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The centre of a pixel of the field lies between its middle fine pixels.
      const Pixels near{x * fineness + before_middle, y * fineness + before_middle};
      const Pixels far{x * fineness + middle, y * fineness + middle};
      const double distance = (signed_distance(near.x, near.y) + signed_distance(far.x, near.y) +
                               signed_distance(near.x, far.y) + signed_distance(far.x, far.y)) /
                              4 / fineness;
      const double level = kHalfCovered + distance * kHalfCovered / spread;
      field[static_cast<std::size_t>(y) * size.x + x] =
          static_cast<std::uint8_t>(std::clamp(std::round(level), 0.0, 255.0));
    }
  }
  return field;
}

}  // namespace radidode
