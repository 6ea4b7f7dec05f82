#pragma once

#include "engine/atlas.h"

namespace radidode {

inline constexpr Sprite kSquare{0};  ///< 20 by 20 around its origin, four frames.
inline constexpr Sprite kRound{1};   ///< The same, as an ellipse, on a second page.
inline constexpr Sprite kWedge{2};   ///< The same, solid only below its diagonal.

/// Three sprites, and a typeface in which every character is half an em wide.
inline Atlas test_atlas() {
  constexpr int kSide = 20;
  const SpriteFrame whole{.uv = {0, 0, 1, 1}, .covered = {0, 0, 1, 1}};
  const SpriteInfo square{.size = {kSide, kSide},
                          .origin = {10, 10},
                          .frame_count = 4,
                          .frames = {4, whole},
                          .shape_box = {0, 0, kSide, kSide}};
  Atlas atlas{.pages = {{}, {}}, .sprites = {3, square}};
  atlas.sprites[1].shape = ShapeKind::ellipse;
  for (SpriteFrame& frame : atlas.sprites[1].frames) frame.page = 1;
  atlas.sprites[2].shape = ShapeKind::exact;
  for (int i = 0; i < kSide * kSide; ++i) atlas.sprites[2].mask.push_back(i % kSide <= i / kSide);
  atlas.typeface = {.ascent = 0.8, .line_height = 1};
  atlas.typeface.glyphs[U'?'] = {.advance = 0.5, .box = {0, -0.5, 0.5, 0}};
  return atlas;
}

}  // namespace radidode
