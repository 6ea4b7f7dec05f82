#include "platform/common/system_fonts.h"

#ifdef __EMSCRIPTEN__

namespace radidode {

std::unique_ptr<LetterSource> system_fonts() { return nullptr; }

}  // namespace radidode

#else

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include "platform/common/coverage_field.h"

namespace radidode {
namespace {

constexpr std::size_t kMostFacesTried = 4;
/// Pixels of coverage to a pixel of the field, across and down.
constexpr int kFineness = 3;

/// Joiners and variation selectors, which show nothing of their own: the letters beside them do.
bool is_invisible(char32_t letter) {
  return (letter >= 0x200b && letter <= 0x200f) || (letter >= 0x2060 && letter <= 0x2064) ||
         (letter >= 0xfe00 && letter <= 0xfe0f) || letter == 0xfeff ||
         (letter >= 0xe0100 && letter <= 0xe01ef);
}

bool is_space(char32_t letter) {
  return letter == 0x1680 || (letter >= 0x2000 && letter <= 0x200a) || letter == 0x202f ||
         letter == 0x205f || letter == 0x3000;
}

struct Face {
  std::string file;
  int index = 0;

  bool operator<(const Face& other) const {
    return std::tie(file, index) < std::tie(other.file, other.index);
  }
};

struct Font {
  std::string bytes;
  stbtt_fontinfo info{};
};

/// Every font of the machine, best first for a bold letter of the sans-serif kind.
struct FontList {
  FcConfig* config = nullptr;
  FcFontSet* by_preference = nullptr;
};

/// Sorting takes long, so it is done once: those that have a letter come in the same order as
/// when the letter is part of the search.
FontList list_fonts() {
  FontList list{.config = FcInitLoadConfigAndFonts()};
  if (list.config == nullptr) return list;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcConfigSubstitute(list.config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  list.by_preference = FcFontSort(list.config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  return list;
}

class SystemFonts final : public LetterSource {
 public:
  /// The list is made aside, while the game starts, for it would hold up the first letter's frame.
  SystemFonts() : listing_(std::async(std::launch::async, list_fonts)) {}
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;
  ~SystemFonts() override {
    const FontList& list = fonts();
    if (list.by_preference != nullptr) FcFontSetDestroy(list.by_preference);
    if (list.config != nullptr) FcConfigDestroy(list.config);
  }

  std::optional<DrawnLetter> draw(char32_t letter, LetterScale scale) override {
    if (is_invisible(letter)) return DrawnLetter{};
    for (const Face& face : faces_with(letter)) {
      if (const Font* font = font_of(face)) {
        if (auto drawn = draw_with(*font, letter, scale)) return drawn;
      }
    }
    return std::nullopt;
  }

 private:
  /// Those that fontconfig would choose first for this letter.
  std::vector<Face> faces_with(char32_t letter) {
    std::vector<Face> faces;
    const FcFontSet* fonts = this->fonts().by_preference;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && faces.size() < kMostFacesTried; ++i) {
      FcPattern* font = fonts->fonts[i];
      FcCharSet* has = nullptr;
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
          FcCharSetHasChar(has, letter) == FcFalse ||
          FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
        continue;
      }
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      // The high half names an instance of a variable font, which is drawn by its default.
      faces.push_back({reinterpret_cast<const char*>(file), index & 0xffff});
    }
    return faces;
  }

  const FontList& fonts() {
    if (listing_.valid()) list_ = listing_.get();
    return list_;
  }

  /// Null for a file that cannot be read as a font.
  const Font* font_of(const Face& face) {
    auto [found, is_new] = fonts_.try_emplace(face);
    if (!is_new) return found->second.get();

    // Whole, in one read: a font of Chinese letters may be tens of megabytes.
    std::ifstream file(face.file, std::ios::binary | std::ios::ate);
    auto font = std::make_unique<Font>();
    const std::streamoff length = file ? std::streamoff(file.tellg()) : 0;
    font->bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(length, 0)));
    if (!file.seekg(0) || !file.read(font->bytes.data(), length)) font->bytes.clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(font->bytes.data());
    const int offset = font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, face.index);
    if (offset >= 0 && stbtt_InitFont(&font->info, bytes, offset) != 0) {
      found->second = std::move(font);
    }
    return found->second.get();
  }

  /// As the baked glyphs are drawn, but from its coverage at a finer size, which is far quicker
  /// than measuring the outline from every pixel. Nothing for a letter without an outline, such
  /// as one of a font of coloured pictures, unless it is a space.
  static std::optional<DrawnLetter> draw_with(const Font& font, char32_t letter,
                                              LetterScale scale) {
    const stbtt_fontinfo& info = font.info;
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(letter));
    if (index == 0) return std::nullopt;

    int advance = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, nullptr);
    DrawnLetter drawn{.advance = static_cast<double>(advance) *
                                 double{stbtt_ScaleForMappingEmToPixels(&info, 1)}};
    if (stbtt_IsGlyphEmpty(&info, index) != 0) {
      return is_space(letter) ? std::optional(drawn) : std::nullopt;
    }

    const int fine_em = scale.em * kFineness;
    const float fine_scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(fine_em));
    Pixels from{};
    Pixels to{};
    stbtt_GetGlyphBitmapBox(&info, index, fine_scale, fine_scale, &from.x, &from.y, &to.x, &to.y);
    // The field reaches the spread beyond the ink, in whole pixels of the field.
    const int margin = scale.spread * kFineness;
    Coverage fine{.size = (to - from + 2 * margin + kFineness - 1) / kFineness * kFineness};
    fine.alpha.resize(static_cast<std::size_t>(fine.size.x) * fine.size.y);
    const std::size_t ink_start = static_cast<std::size_t>(margin) * fine.size.x + margin;
    stbtt_MakeGlyphBitmap(&info, fine.alpha.data() + ink_start, to.x - from.x, to.y - from.y,
                          fine.size.x, fine_scale, fine_scale, index);

    drawn.size = fine.size / kFineness;
    drawn.field = distance_field(fine, kFineness, scale.spread);
    if (drawn.field.empty()) return std::nullopt;
    drawn.box =
        Rect::at(Vec2(from - margin) / double(fine_em), Vec2(drawn.size) / double(scale.em));
    return drawn;
  }

  std::future<FontList> listing_;
  FontList list_;
  std::map<Face, std::unique_ptr<Font> > fonts_;
};

}  // namespace

std::unique_ptr<LetterSource> system_fonts() { return std::make_unique<SystemFonts>(); }

}  // namespace radidode

#endif
