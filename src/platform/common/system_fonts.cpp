#include "platform/common/system_fonts.h"

#ifdef __EMSCRIPTEN__

namespace radidode {

std::unique_ptr<LetterSource> system_fonts() { return nullptr; }

}  // namespace radidode

#else

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

namespace radidode {
namespace {

constexpr int kOutlineLevel = 128;
constexpr std::size_t kMostFacesTried = 4;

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

  auto operator<=>(const Face&) const = default;
};

struct Font {
  std::string bytes;
  stbtt_fontinfo info{};
};

class SystemFonts final : public LetterSource {
 public:
  SystemFonts() = default;
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;
  ~SystemFonts() override {
    if (config_ != nullptr) FcConfigDestroy(config_);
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
  /// Those that fontconfig would choose first for a bold letter of the sans-serif kind.
  std::vector<Face> faces_with(char32_t letter) {
    if (config_ == nullptr && !tried_) {
      tried_ = true;
      config_ = FcInitLoadConfigAndFonts();
    }
    std::vector<Face> faces;
    if (config_ == nullptr) return faces;

    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, letter);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    if (FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result)) {
      for (int i = 0; i < sorted->nfont && faces.size() < kMostFacesTried; ++i) {
        FcPattern* font = sorted->fonts[i];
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
      FcFontSetDestroy(sorted);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return faces;
  }

  /// Null for a file that cannot be read as a font.
  const Font* font_of(const Face& face) {
    auto [found, is_new] = fonts_.try_emplace(face);
    if (!is_new) return found->second.get();

    std::ifstream file(face.file, std::ios::binary);
    auto font = std::make_unique<Font>();
    font->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const auto* bytes = reinterpret_cast<const unsigned char*>(font->bytes.data());
    const int offset = font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, face.index);
    if (offset >= 0 && stbtt_InitFont(&font->info, bytes, offset) != 0) {
      found->second = std::move(font);
    }
    return found->second.get();
  }

  /// As the baked glyphs are drawn. Nothing for a letter without an outline, such as one of a
  /// font of coloured pictures, unless it is a space.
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

    Pixels corner{};
    unsigned char* const levels = stbtt_GetGlyphSDF(
        &info, stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(scale.em)), index,
        scale.spread, kOutlineLevel, float{kOutlineLevel} / static_cast<float>(scale.spread),
        &drawn.size.x, &drawn.size.y, &corner.x, &corner.y);
    if (levels == nullptr) return std::nullopt;
    drawn.field.assign(levels, levels + static_cast<std::size_t>(drawn.size.x) * drawn.size.y);
    stbtt_FreeSDF(levels, nullptr);
    const auto em = static_cast<double>(scale.em);
    drawn.box = Rect::at(Vec2(corner) / em, Vec2(drawn.size) / em);
    return drawn;
  }

  FcConfig* config_ = nullptr;
  bool tried_ = false;
  std::map<Face, std::unique_ptr<Font>> fonts_;
};

}  // namespace

std::unique_ptr<LetterSource> system_fonts() { return std::make_unique<SystemFonts>(); }

}  // namespace radidode

#endif
