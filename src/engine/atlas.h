#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace radidode {

/// One texture of baked pictures.
struct AtlasPage {
  std::string file;  ///< Relative to the asset folder.
  Pixels size{};
  Vec2 white{};  ///< Texture coordinates amid solid white, so that shapes need no other page.
};

struct SpriteFrame {
  int page = 0;
  Rect uv;       ///< Texture coordinates of what was kept.
  Rect covered;  ///< What was kept after trimming empty margins, as fractions of the frame.
};

enum class ShapeKind { box, ellipse, exact };

struct SpriteInfo {
  Vec2 size{};
  Vec2 origin{};
  int frame_count = 1;
  std::vector<SpriteFrame> frames;  ///< Empty for a sprite that is never drawn.

  ShapeKind shape = ShapeKind::box;
  Rect shape_box;          ///< In pixels of the frame.
  std::vector<bool> mask;  ///< For an exact shape: one entry per pixel of the frame, row by row.

  /// The frame shown at an animation position, which wraps and may be negative.
  int frame_at(double position) const;
};

class GlyphPages;

/// Lengths are in ems, y down from the baseline.
struct Glyph {
  double advance = 0;
  Rect box;  ///< Empty for a blank.
  Rect uv;
  int page = -1;  ///< Of one made late; else its typeface's page.
};

/// Glyphs are distance fields: alpha is 0.5 on the outline and falls to 0 at `spread` outside it.
struct Typeface {
  int page = 0;
  double ascent = 0;
  double line_height = 0;
  double spread = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::shared_ptr<GlyphPages> more;  ///< What it lacks, from the machine's fonts; may be null.

  /// A question mark stands in for what neither the typeface nor the machine's fonts have.
  const Glyph& glyph(char32_t character) const;
  int page_of(const Glyph& glyph) const { return glyph.page < 0 ? page : glyph.page; }
};

/// Everything the game knows about its pictures without looking at a pixel.
struct Atlas {
  std::vector<AtlasPage> pages;
  std::vector<SpriteInfo> sprites;  ///< By number; gaps are empty sprites.
  Typeface typeface;
  SpriteInfo missing;

  /// Texture coordinates amid white, on any page that a batch may sample.
  Vec2 white_of(int page) const;

  const SpriteInfo& operator[](Sprite sprite) const {
    const auto number = static_cast<std::size_t>(sprite);
    return number < sprites.size() ? sprites[number] : missing;
  }
};

}  // namespace radidode
