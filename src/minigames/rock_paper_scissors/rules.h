#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/random.h"
#include "engine/sprite.h"

namespace radidode {

/// Each beats the next, and the last the first.
enum class HandSign { paper, rock, scissors };

struct SignLook {
  std::string_view name;
  Sprite token;
  Sprite card;
};

const SignLook& look_of(HandSign sign);

/// Rock comes up as often as the other two together.
HandSign random_sign(Random& random);

enum class FlipStyle { spin, tumble };

/// What a token earns by meeting a card.
struct Verdict {
  double points = 0;
  double frames = 0;  ///< On the clock.
  int tokens = 0;     ///< Back into the pool.
  FlipStyle flip = FlipStyle::spin;
};

const Verdict& judge(HandSign token, HandSign card);

/// How many there are of each sign, in the order of `HandSign`.
using SignTally = std::array<int, 3>;

/// When most cards show one sign, a fresh token is the one that beats it, unless two tokens show
/// the cards' sign.
std::optional<HandSign> helping_sign(const SignTally& cards, const SignTally& tokens);

/// Frames as the whole seconds that the clock shows.
int seconds_left(double frames);

}  // namespace radidode
