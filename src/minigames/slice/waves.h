#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace radidode {

class Random;

struct Juice {
  Color fresh;
  Color dried;
};

/// Something that can be thrown.
struct Throwable {
  Sprite sprite = kNoSprite;
  std::optional<Juice> juice;  ///< TNT has none.
};

/// One throw from below the bottom edge.
struct Toss {
  Throwable kind;
  Vec2 from{};
  Vec2 velocity{};
  double angle = 0;
};

// As the score rises, the waves grow larger and come a little more slowly.
int frames_to_next_wave(int points, Random& random);
int wave_size(int points, Random& random);

Toss random_toss(Random& random);

}  // namespace radidode
