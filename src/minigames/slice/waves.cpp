/*
 * Rolls the dice for the slicing game: the wait before a wave, its size, and what each throw is
 * and how it flies. Nothing is remembered between calls; the waves depend on the score, a toss
 * does not.
 */
#include "minigames/slice/waves.h"

#include <array>

#include "art/goods.h"
#include "art/slice.h"
#include "core/scene.h"
#include "engine/random.h"

namespace radidode {
namespace {

constexpr Color kTeal{0, 128, 128};

/// All rows are equally likely, so the common kinds have two.
constexpr std::array<Throwable, 15> kThrowables{{
    {spr_Fruit_Basic, Juice{kOrange, kOrange}},
    {spr_Fruit_Basic, Juice{kOrange, kOrange}},
    {spr_Fruit_Orange, Juice{kYellow, kYellow}},
    {spr_Fruit_Blue, Juice{kBlue, kCyan}},
    {spr_Fruit_Pink, Juice{kRed, kWhite}},
    {spr_Fruit_Purple, Juice{kPurple, kOrange}},
    {spr_Fruit_Green, Juice{kCyan, kDarkGreen}},
    {spr_Fruit_Yellow, Juice{kWhite, kYellow}},
    {spr_Fruit_Apple, Juice{kYellow, kYellow}},
    {spr_Fruit_Round, Juice{kBlue, kCyan}},
    {spr_Fruit_Dark, Juice{kPurple, kPurple}},
    {spr_Fruit_Hero, Juice{kRed, kRed}},
    {spr_Fruit_Deze, Juice{kTeal, kTeal}},
    {spr_TNT, std::nullopt},
    {spr_TNT, std::nullopt},
}};

}  // namespace

// The lull gains a frame for every ten points: 600 points give 60 + 60 frames, plus the random
// part.
int frames_to_next_wave(int points, Random& random) {
  constexpr int kShortestLull = 60;
  constexpr int kPointsPerFrame = 10;
  return kShortestLull + points / kPointsPerFrame + random.whole(0, kShortestLull);
}

// At 300 points most_extras is 10, the square root of 100. Below 12 points it is 1, even at zero.
int wave_size(int points, Random& random) {
  const int most_extras = std::max(static_cast<int>(std::sqrt(points / 3.0)), 1);
  return 1 + random.whole(0, most_extras);
}

Toss random_toss(Random& random) {
  constexpr double kBelowEdge = 64;
  constexpr double kWeakest = 9;
  constexpr double kStrongest = 13.8;
  constexpr double kFramesToMiddle = 300;

  const double x = random.below(kDesignSize.x);
  const double haste = random.one_of({0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3});
  // Positive left of the middle and negative right of it. At a haste of 1 the throw would reach
  // the middle after 300 frames.
  const double inward = (kDesignSize.x / 2 - x) / kFramesToMiddle * haste;
  return {.kind = random.pick(kThrowables),
          .from = {x, kDesignSize.y + kBelowEdge},
          .velocity = {inward, -random.between(kWeakest, kStrongest)},
          .angle = random.below(360)};
}

}  // namespace radidode
