/*
 * Turns a strip of frames that stand side by side into trimmed images, and a trimmed image into a
 * mask with one flag for each whole unit of the sprite's size. Trimming records which part of the
 * full frame is left, and tracing uses that record to find a full-frame point in the smaller
 * image.
 */
#include "bake/frames.h"

#include <glm/common.hpp>

namespace radidode::bake {
namespace {

/// `point` is in fractions of the whole frame.
bool is_opaque_at(const TrimmedFrame& frame, Vec2 point) {
  if (!frame.covered.surrounds(point)) return false;
  const Vec2 fraction = (point - frame.covered.origin()) / frame.covered.size();
  // A point on the far edge gives a fraction of 1, which would land one past the last pixel, so it
  // is held to the last one.
  const Pixels pixel = glm::min(Pixels(fraction * Vec2(frame.image.size)), frame.image.size - 1);
  return frame.image.at(pixel.x, pixel.y).alpha >= 128;
}

}  // namespace

std::vector<TrimmedFrame> cut_frames(Image strip, int frame_count) {
  premultiply(strip);
  const Pixels size{strip.size.x / frame_count, strip.size.y};
  std::vector<TrimmedFrame> frames;
  for (int i = 0; i < frame_count; ++i) {
    const Image frame = crop(strip, {{i * size.x, 0}, size});
    const Region visible = visible_region(frame);
    frames.push_back({crop(frame, visible), visible.within(size)});
  }
  return frames;
}

void trace_shape(const TrimmedFrame& frame, SpriteInfo& sprite) {
  // The bounds start inside out, so that the first solid cell sets both.
  Vec2 low = sprite.size;
  Vec2 high{0, 0};
  for (int y = 0; y < sprite.size.y; ++y) {
    for (int x = 0; x < sprite.size.x; ++x) {
      const Vec2 corner{x, y};
      // Each cell is tested at its middle: in a sprite 40 wide, x = 0 is looked up at 0.5 / 40 =
      // 0.0125 of the frame.
      const bool solid = is_opaque_at(frame, (corner + 0.5) / sprite.size);
      sprite.mask.push_back(solid);
      if (!solid) continue;
      low = glm::min(low, corner);
      high = glm::max(high, corner + 1.0);
    }
  }
  sprite.shape_box = Rect::spanning(low, high);
}

}  // namespace radidode::bake
