#include "engine/atlas.h"

namespace radidode {

int SpriteInfo::frame_at(double position) const {
  if (frame_count <= 1 || !std::isfinite(position)) return 0;
  const auto frame = static_cast<int>(std::fmod(std::floor(position), frame_count));
  return frame < 0 ? frame + frame_count : frame;
}

const Glyph& Typeface::glyph(char32_t character) const {
  static constexpr Glyph kNothing;
  for (const char32_t wanted : {character, U'?'}) {
    if (const auto found = glyphs.find(wanted); found != glyphs.end()) return found->second;
  }
  return kNothing;
}

}  // namespace radidode
