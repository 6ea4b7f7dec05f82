/*
 * Renders the glyphs of a font file as distance fields and gathers their metrics in units of one
 * em, so that they hold for any text size. The character ranges are walked one by one, and each
 * character that the font has adds its metrics and, if it has an outline, a field. The page and
 * texture coordinates stay open until the fields are packed.
 */
#include "bake/glyphs.h"

#include <array>
#include <utility>

#include <stb_truetype.h>

#include "bake/error.h"
#include "bake/text.h"

namespace radidode::bake {
namespace {

constexpr int kEm = 40;     ///< Pixels.
constexpr int kSpread = 6;  ///< Pixels.
// The level on the outline itself; it rises inside and falls outside by 128 / 6 for each pixel, so
// it reaches 0 at 6 pixels out, just where the padding ends.
constexpr int kOutlineLevel = 128;

/// Latin letters, pi, and punctuation up to the mathematical signs.
constexpr auto kRanges =
    std::to_array<std::pair<int, int>>({{0x20, 0x17f}, {0x3c0, 0x3c0}, {0x2010, 0x2265}});

void add_glyph(RenderedTypeface& rendered, const stbtt_fontinfo& font, int character) {
  const int index = stbtt_FindGlyphIndex(&font, character);
  // Index 0 is the font's sign for a missing glyph, so the character gets no entry at all.
  if (index == 0) return;

  int advance = 0;
  stbtt_GetGlyphHMetrics(&font, index, &advance, nullptr);
  Glyph& glyph = rendered.typeface.glyphs[character];
  glyph.advance = static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&font, 1);

  Region box;
  unsigned char* const levels = stbtt_GetGlyphSDF(
      &font, stbtt_ScaleForMappingEmToPixels(&font, kEm), index, kSpread, kOutlineLevel,
      float{kOutlineLevel} / kSpread, &box.size.x, &box.size.y, &box.corner.x, &box.corner.y);
  // A blank glyph, such as the space, has no field, but its advance is stored by now and still
  // moves the text on.
  if (levels == nullptr) return;
  glyph.box = box.within({kEm, kEm});

  Image& field = rendered.fields[character] = Image::filled(box.size);
  // The same level in all four channels is what white, premultiplied by that level as its alpha,
  // would be.
  std::transform(levels, levels + field.texels.size(), field.texels.begin(),
                 [](std::uint8_t level) {
                   return Texel{level, level, level, level};
                 });
  stbtt_FreeSDF(levels, nullptr);
}

}  // namespace

RenderedTypeface render_typeface(const std::filesystem::path& font_file) {
  // The font info points into these bytes instead of copying them, so they must live until the
  // last glyph is rendered.
  const std::string bytes = read_file(font_file);
  stbtt_fontinfo font{};
  if (stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(bytes.data()), 0) == 0) {
    throw Error("{} is not a TrueType font", font_file.string());
  }

  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  const double unit = stbtt_ScaleForMappingEmToPixels(&font, 1);
  // The descent is negative below the baseline, so subtracting it adds to the height: 1600, -400
  // and a gap of 48 make a line of 2048 units.
  RenderedTypeface rendered{.typeface = {.ascent = ascent * unit,
                                         .line_height = (ascent - descent + gap) * unit,
                                         .spread = double{kSpread} / kEm}};
  for (const auto& [first, last] : kRanges) {
    for (int character = first; character <= last; ++character) {
      add_glyph(rendered, font, character);
    }
  }
  return rendered;
}

}  // namespace radidode::bake
