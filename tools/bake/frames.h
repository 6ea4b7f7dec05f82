#pragma once

#include <vector>

#include "bake/image.h"
#include "engine/atlas.h"

namespace radidode::bake {

/// One frame without its empty margins.
struct TrimmedFrame {
  Image image;
  Rect covered;  ///< As fractions of the whole frame.
};

/// Cuts a rendered picture into its frames, premultiplied.
std::vector<TrimmedFrame> cut_frames(Image strip, int frame_count);

/// Makes the frame's opaque pixels the sprite's mask, and their bounds its shape's box.
void trace_shape(const TrimmedFrame& frame, SpriteInfo& sprite);

}  // namespace radidode::bake
