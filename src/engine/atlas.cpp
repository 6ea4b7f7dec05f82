/*
 * Answers lookups of frames, glyphs and white texels so that odd input still yields a result,
 * falling back on the first frame, a question mark or a blank.
 */
#include "engine/atlas.h"

#include "engine/glyph_pages.h"

namespace radidode {

int SpriteInfo::frame_at(double position) const {
  if (frame_count <= 1 || !std::isfinite(position)) return 0;
  // fmod keeps the sign: position -1 of 4 frames leaves -1, which the next line turns into 3.
  const auto frame = static_cast<int>(std::fmod(std::floor(position), frame_count));
  return frame < 0 ? frame + frame_count : frame;
}

const Glyph& Typeface::glyph(char32_t character) const {
  static constexpr Glyph kNothing;
  if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
  if (more) {
    if (const Glyph* late = more->find(character)) return *late;
  }
  if (const auto found = glyphs.find(U'?'); found != glyphs.end()) return found->second;
  return kNothing;
}

Vec2 Atlas::white_of(int page) const {
  if (page >= 0 && static_cast<std::size_t>(page) < pages.size()) return pages[page].white;
  return typeface.more && typeface.more->holds(page) ? typeface.more->white() : Vec2{};
}

}  // namespace radidode
