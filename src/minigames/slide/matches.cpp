#include "minigames/slide/matches.h"

#include <array>

#include "minigames/slide/board.h"

namespace radidode {
namespace {

using slide::grid_size;

constexpr std::array<Vec2, 4> kSteps{
    {{grid_size, 0}, {-grid_size, 0}, {0, -grid_size}, {0, grid_size}}};

/// One walk along neighbours of a colour, never straight back. It does not return to a fork: the
/// walks from the other jewels find what it misses.
class Walk {
 public:
  Walk(std::span<const Jewel> jewels, std::vector<std::size_t>& marks)
      : jewels_(jewels), marks_(marks) {}

  void check_matches(std::size_t from) {
    const Color checking_color = jewels_[from].color;
    check = jewels_[from].spot;
    for (std::size_t next = 0; next < jewels_.size() && amount_checked < kLongestWalk; ++next) {
      if (jewels_[next].color == checking_color) try_steps_to(next);
    }
    if (amount_checked > 1) marks_.push_back(from);
  }

 private:
  /// Keeps a walk from circling a square for ever.
  static constexpr int kLongestWalk = 5;

  void try_steps_to(std::size_t next) {
    for (const Vec2 step : kSteps) {
      if (step == -last || !slide::coincide(check + step, jewels_[next].spot)) continue;
      ++amount_checked;
      last = step;
      check_matches(next);
    }
  }

  std::span<const Jewel> jewels_;
  std::vector<std::size_t>& marks_;
  Vec2 check{};            ///< Where the walk has got to.
  Vec2 last{};             ///< Its latest step.
  int amount_checked = 0;  ///< Its steps so far.
};

}  // namespace

std::vector<std::size_t> find_matches(std::span<const Jewel> jewels) {
  std::vector<std::size_t> marks;
  for (std::size_t start = 0; start < jewels.size(); ++start) {
    Walk(jewels, marks).check_matches(start);
  }
  return marks;
}

bool are_neighbours(Vec2 a, Vec2 b) {
  return std::any_of(kSteps.begin(), kSteps.end(),
                     [&](Vec2 step) { return slide::coincide(a + step, b); });
}

}  // namespace radidode
