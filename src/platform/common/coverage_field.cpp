#include "platform/common/coverage_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radidode {
namespace {

constexpr std::uint8_t kHalfCovered = 128;

/// Room for one line's working, kept from line to line.
struct LineWork {
  std::vector<int> apex;
  std::vector<double> from;
  std::vector<float> result;

  explicit LineWork(int longest)
      : apex(static_cast<std::size_t>(longest)),
        from(static_cast<std::size_t>(longest) + 1),
        result(static_cast<std::size_t>(longest)) {}
};

/// Squared distances along one line to the nearest marked place, where `line` holds 0 for one and
/// a huge number elsewhere: the lower envelope of parabolas, in linear time.
void transform_line(float* line, int count, LineWork& work) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  int* const apex = work.apex.data();
  double* const from = work.from.data();
  const auto at = [&](int q) { return double{line[q]} + double(q) * q; };
  int k = 0;
  apex[0] = 0;
  from[0] = -kInfinity;
  from[1] = kInfinity;
  for (int q = 1; q < count; ++q) {
    const double here = at(q);
    double crossing = 0;
    while (true) {
      const int p = apex[k];
      crossing = (here - at(p)) / (2.0 * (q - p));
      if (crossing > from[k] || k == 0) break;
      --k;
    }
    ++k;
    apex[k] = q;
    from[k] = crossing;
    from[k + 1] = kInfinity;
  }
  k = 0;
  for (int q = 0; q < count; ++q) {
    while (from[k + 1] < q) ++k;
    const int p = apex[k];
    work.result[static_cast<std::size_t>(q)] = static_cast<float>((q - p) * (q - p)) + line[p];
  }
  std::copy_n(work.result.begin(), count, line);
}

/// For every pixel of the rows wanted, the squared distance to the nearest pixel that is marked.
/// Sums of squares of whole numbers this small are exact in a float.
std::vector<float> squared_distances_to(const std::vector<std::uint8_t>& marked, Pixels size,
                                        const std::vector<int>& rows_wanted) {
  // Farther than any two pixels, yet small enough for every sum to stay exact.
  const auto far = static_cast<float>(2 * (size.x * size.x + size.y * size.y) + 1);
  std::vector<float> grid(marked.size());
  std::transform(marked.begin(), marked.end(), grid.begin(),
                 [far](std::uint8_t each) { return each != 0 ? 0.0F : far; });
  LineWork work(std::max(size.x, size.y));
  std::vector<float> column(static_cast<std::size_t>(size.y));
  const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * size.x + x; };
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) column[static_cast<std::size_t>(y)] = grid[index(x, y)];
    transform_line(column.data(), size.y, work);
    for (int y = 0; y < size.y; ++y) grid[index(x, y)] = column[static_cast<std::size_t>(y)];
  }
  for (const int y : rows_wanted) transform_line(&grid[index(0, y)], size.x, work);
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
  std::vector<std::uint8_t> inside(letter.alpha.size());
  std::transform(letter.alpha.begin(), letter.alpha.end(), inside.begin(),
                 [](std::uint8_t alpha) { return alpha >= kHalfCovered ? 1 : 0; });
  std::vector<std::uint8_t> outside(inside.size());
  std::transform(inside.begin(), inside.end(), outside.begin(),
                 [](std::uint8_t each) { return 1 - each; });
  const int middle = fineness / 2;
  const int before_middle = (fineness - 1) / 2;
  // Only the rows that the field is sampled from.
  std::vector<int> rows_wanted;
  for (int y = 0; y < size.y; ++y) {
    rows_wanted.push_back(y * fineness + before_middle);
    if (middle != before_middle) rows_wanted.push_back(y * fineness + middle);
  }
  const std::vector<float> to_inside = squared_distances_to(inside, fine, rows_wanted);
  const std::vector<float> to_outside = squared_distances_to(outside, fine, rows_wanted);

  // In fine pixels, from the boundary between a pixel and its neighbour of the other kind.
  const auto signed_distance = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * fine.x + x;
    return inside[i] != 0 ? std::sqrt(double{to_outside[i]}) - 0.5
                          : 0.5 - std::sqrt(double{to_inside[i]});
  };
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
