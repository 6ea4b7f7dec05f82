/*
 * Averages the mood of all creatures every 60 frames and shows it as one of four faces. A change
 * of face starts a fade, which advances in draw. Moods of 10, 60 and 65 average 45, which gives
 * the worried face.
 */
#include "garden/props/statue.h"

#include "art/props.h"
#include "core/pet.h"
#include "engine/solids.h"

namespace radidode {
namespace {

constexpr int kFadeFrames = 100;

}  // namespace

Sprite statue_face(double mood) {
  if (mood < 20) return spr_stone_mad;
  if (mood < 50) return spr_stone_worried;
  return mood < 70 ? spr_stone_happy : spr_stone_excited;
}

void StoneDude::create() {
  sprite = spr_stone_excited;
  set_depth();
  set_timer(Timer::read_mood, 1);
}

void StoneDude::draw(DrawList& out) {
  advance_fade();
  const Paint paint{kWhite, valpha};
  if (!in_3d()) return out.sprite(sprite, position(), {.paint = paint});
  const Vec2 half{size().x / 2, 0};
  draw_wall(out, {.sprite = sprite, .paint = paint}, position() - half, position() + half, 0,
            size().y - 1);
}

void StoneDude::read_mood() {
  constexpr int kInterval = 60;
  // Set before the early return, so that the statue keeps looking while there are no creatures.
  // Until then it keeps its last face.
  set_timer(Timer::read_mood, kInterval);
  const int creatures = world().count<Pet>();
  if (creatures == 0) return;

  double total = 0;
  for (const Pet& pet : world().all<Pet>()) total += pet.mood();
  const double mood = total / creatures;
  const Sprite face = statue_face(mood);
  if (face != sprite) changed = kFadeFrames;
  sprite = face;
}

void StoneDude::advance_fade() {
  constexpr double kStride = 2.0 / kFadeFrames;
  if (changed == 0) return;
  --changed;
  // Falls for 49 frames and rises for 51, by 0.02 each. A fade that starts anew halfway therefore
  // still ends at 1, and the clamp takes off the excess.
  valpha = std::clamp(valpha + (changed > kFadeFrames / 2 ? -kStride : kStride), 0.0, 1.0);
}

}  // namespace radidode
