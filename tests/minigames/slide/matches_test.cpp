#include "minigames/slide/matches.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "minigames/slide/ball.h"
#include "minigames/slide/board.h"

namespace radidode {
namespace {

/// A full board of few colours, its jewels in no order.
std::vector<Jewel> random_board(Random& random) {
  const int last_color = random.whole(1, 7);
  std::vector<Jewel> jewels;
  for (int i = 0; i < slide::kColumns * slide::kRows; ++i) {
    const Pixels cell{i % slide::kColumns, i / slide::kColumns};
    jewels.insert(jewels.begin() + random.whole(0, i),
                  {Vec2(cell) * slide::grid_size, kJewelColors.at(random.whole(0, last_color))});
  }
  return jewels;
}

/// A jewel is in a group of three if it, or one that it touches, touches two of its colour.
std::set<std::size_t> in_groups(const std::vector<Jewel>& jewels) {
  std::set<std::size_t> members;
  for (const Jewel& middle : jewels) {
    std::set<std::size_t> around;
    for (std::size_t i = 0; i < jewels.size(); ++i) {
      const bool near = distance_between(jewels[i].spot, middle.spot) <= slide::grid_size;
      if (near && jewels[i].color == middle.color) around.insert(i);
    }
    if (around.size() >= 3) members.merge(around);
  }
  return members;
}

TEST(Matches, EveryGroupOfThreeIsMarkedAndOnlyALoneOneCountsSix) {
  Random random(1);
  for (int round = 0; round < 1000; ++round) {
    const std::vector<Jewel> jewels = random_board(random);
    const std::vector<std::size_t> marks = find_matches(jewels);
    const std::set<std::size_t> expected = in_groups(jewels);
    ASSERT_EQ(std::set(marks.begin(), marks.end()), expected) << round;
    ASSERT_EQ(marks.size() == 6, expected.size() == 3) << round;
    ASSERT_EQ(marks.size() > 6, expected.size() > 3) << round;
  }
}

}  // namespace
}  // namespace radidode
