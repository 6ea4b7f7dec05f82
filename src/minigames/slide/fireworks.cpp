/*
 * Sets off bursts of sparks, each of which runs on its own and leaves the world when its last
 * spark is gone.
 */
#include "minigames/slide/fireworks.h"

#include "art/common.h"
#include "core/game.h"
#include "minigames/slide/board.h"

namespace radidode {

// Reach scales speed and slowing alike, so sparks fly farther but stop after as many frames: the
// fastest takes about 50, from 5 / 0.1, at any reach.
Firework::Firework(Color color, double reach)
    : sparks_({.sprite = spr_spark,
               .size = {.low = 0.25, .high = 0.5, .change = -0.005, .wiggle = 0.06},
               .speed = {.low = 1.5 * reach, .high = 5 * reach, .change = -0.1 * reach},
               .young = color,
               .old = color,
               .old_alpha = 0.2,
               .shortest_life = 35,
               .longest_life = 55,
               .gravity = 0.04}) {}

// The burst has to happen before the first step(), which destroys a firework without sparks.
void Firework::create() {
  constexpr int kSparks = 48;
  depth = slide::kFireworkDepth;
  sparks_.burst(Rect::at(position(), {}), kSparks, random());
}

void Firework::step() {
  sparks_.advance(random());
  if (sparks_.empty()) destroy();
}

void set_off_fireworks(Game& game) {
  constexpr Color kViolet = Color::hex(0xc45cff);
  constexpr Color kSilver = Color::hex(0xd0d4dc);
  for (const Color color : {kRed, kYellow, kGreen, kCyan, kViolet, kSilver}) {
    const Vec2 at = game.random.point_in(Rect::at({}, kDesignSize));
    game.world.spawn<Firework>(at, color, game.random.between(1, 1.5));
  }
}

}  // namespace radidode
