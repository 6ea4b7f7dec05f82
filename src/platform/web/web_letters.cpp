#include "platform/web/web_letters.h"

#include <algorithm>
#include <array>

#include "platform/common/coverage_field.h"

extern "C" {
bool letter_draw(int letter, int em, int margin, int step, int* layout, double* advance);
void letter_take(std::uint8_t* alpha);
}

namespace radidode::web {
namespace {

/// Fine pixels to a pixel of the field: the browser draws coverage, which is finer than a field.
constexpr int kFineness = 4;

class BrowserLetters final : public LetterSource {
 public:
  std::optional<DrawnLetter> draw(char32_t letter, LetterScale scale) override {
    const int em = scale.em * kFineness;
    // Its width and height, and where the pen stood on the baseline, in fine pixels.
    std::array<int, 4> layout{};
    double advance = 0;
    if (!letter_draw(static_cast<int>(letter), em, scale.spread * kFineness, kFineness,
                     layout.data(), &advance)) {
      return std::nullopt;
    }
    Coverage fine{.size = {layout[0], layout[1]}};
    fine.alpha.resize(static_cast<std::size_t>(fine.size.x) * fine.size.y);
    letter_take(fine.alpha.data());

    DrawnLetter drawn{.advance = advance / em};
    const bool blank = std::all_of(fine.alpha.begin(), fine.alpha.end(),
                                   [](std::uint8_t alpha) { return alpha == 0; });
    if (blank) return drawn;
    drawn.size = fine.size / kFineness;
    drawn.field = distance_field(fine, kFineness, scale.spread);
    drawn.box =
        Rect::at(-Vec2(layout[2], layout[3]) / double(em), Vec2(drawn.size) / double(scale.em));
    return drawn;
  }
};

}  // namespace

std::unique_ptr<LetterSource> browser_letters() { return std::make_unique<BrowserLetters>(); }

}  // namespace radidode::web
