/*
 * Checks the rules of the hand game on plain values: the points of a sign against another, the
 * sign a fresh token should bring, and the seconds shown for a number of frames.
 */
#include "minigames/rock_paper_scissors/rules.h"

#include <gtest/gtest.h>

namespace radidode {
namespace {

constexpr HandSign kPaper = HandSign::paper;
constexpr HandSign kRock = HandSign::rock;
constexpr HandSign kScissors = HandSign::scissors;

TEST(HandGame, EachSignBeatsOneAndLosesToOne) {
  for (const auto& [winner, loser] :
       {std::pair{kPaper, kRock}, {kRock, kScissors}, {kScissors, kPaper}}) {
    EXPECT_EQ(judge(winner, loser).points, 5);
    EXPECT_EQ(judge(winner, winner).points, 2);
    EXPECT_EQ(judge(loser, winner).points, -1);
  }
}

TEST(HandGame, AFreshTokenBeatsAMajorityOfCards) {
  // Tallies are paper, rock, scissors.
  EXPECT_EQ(helping_sign({1, 1, 3}, {1, 1, 1}), kRock);
  // The cards come first and the tokens second. The one card shows rock, and a single token can
  // tie with it, so paper is called for.
  EXPECT_EQ(helping_sign({0, 1, 0}, {0, 1, 2}), kPaper);
  EXPECT_EQ(helping_sign({3, 2, 0}, {0, 0, 3}), kScissors);
  EXPECT_EQ(helping_sign({2, 1, 1}, {0, 0, 3}), std::nullopt) << "half is no majority";
  EXPECT_EQ(helping_sign({0, 5, 0}, {1, 2, 0}), std::nullopt) << "two tokens can tie already";
  EXPECT_EQ(helping_sign({0, 0, 0}, {1, 1, 1}), std::nullopt);
}

TEST(HandGame, TheClockRoundsAndStopsAtZero) {
  // 1000 / 60 is 16.7 and goes up to 17, while 5000 / 60 is 83.3 and goes down to 83.
  EXPECT_EQ(seconds_left(1000), 17);
  EXPECT_EQ(seconds_left(5000), 83);
  EXPECT_EQ(seconds_left(-101), 0);
}

}  // namespace
}  // namespace radidode
