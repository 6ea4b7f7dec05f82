#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/geometry.h"

namespace radidode {

/// The same seed gives the same draws with every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From 0 up to, but never, `limit`.
  double below(double limit) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }
  double between(double low, double high) { return low + below(high - low); }
  /// Within `reach` either way, most often near 0.
  double spread(double reach) {
    const double forward = below(reach);
    return forward - below(reach);
  }
  /// Both ends included.
  int whole(int low, int high) { return low + static_cast<int>(below(high - low + 1.0)); }
  bool one_in(double odds) { return below(odds) < 1; }
  Vec2 point_in(const Rect& area) {
    return {between(area.left, area.right), between(area.top, area.bottom)};
  }

  /// `choices` must not be empty.
  template <class List>
  const auto& pick(const List& choices) {
    return std::data(choices)[whole(0, static_cast<int>(std::size(choices)) - 1)];
  }
  template <class T>
  T one_of(std::initializer_list<T> choices) {
    return pick(choices);
  }

 private:
  /// A Weyl sequence, scrambled by two rounds of shift and multiply.
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace radidode
