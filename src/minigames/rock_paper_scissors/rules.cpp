/*
 * Holds the game's tables and the sums on them: how a sign looks, what beats it, what a meeting
 * earns, and which sign would help the player. The functions keep no state. HandSign values serve
 * as indexes, so the tables here and the tallies must follow the order of that enum.
 */
#include "minigames/rock_paper_scissors/rules.h"

#include <numeric>

#include "art/rock_paper_scissors.h"
#include "engine/host.h"

namespace radidode {
namespace {

constexpr std::array<SignLook, 3> kLooks{{
    {"Paper", spr_APaper, spr_BPaper},
    {"Rock", spr_ARock, spr_BRock},
    {"Scissors", spr_AScissors, spr_BScissors},
}};

constexpr Verdict kWin{.points = 5, .frames = 150, .tokens = 1};
constexpr Verdict kTie{.points = 2, .frames = 50, .tokens = 1};
constexpr Verdict kLoss{.points = -1, .frames = -100, .tokens = -1, .flip = FlipStyle::tumble};

HandSign winner_over(HandSign sign) {
  constexpr std::array kWinners{HandSign::scissors, HandSign::paper, HandSign::rock};
  return kWinners.at(static_cast<std::size_t>(sign));
}

}  // namespace

const SignLook& look_of(HandSign sign) { return kLooks.at(static_cast<std::size_t>(sign)); }

HandSign random_sign(Random& random) {
  return random.one_of({HandSign::paper, HandSign::rock, HandSign::rock, HandSign::scissors});
}

const Verdict& judge(HandSign token, HandSign card) {
  if (token == card) return kTie;
  return token == winner_over(card) ? kWin : kLoss;
}

std::optional<HandSign> helping_sign(const SignTally& cards, const SignTally& tokens) {
  const int all_cards = std::accumulate(cards.begin(), cards.end(), 0);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // A strict majority: of 6 cards, 3 are too few and 4 are enough, so one sign at most can pass.
    // With no cards, 0 > 0 fails and no help is given.
    if (2 * cards[i] > all_cards && tokens[i] < 2) return winner_over(static_cast<HandSign>(i));
  }
  return std::nullopt;
}

int seconds_left(double frames) {
  // An overrun clock reads 0, and exactly half a second left reads 1.
  return static_cast<int>(std::max(std::round(frames / kFramesPerSecond), 0.0));
}

}  // namespace radidode
