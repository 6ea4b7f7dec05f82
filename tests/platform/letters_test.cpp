/*
 * Checks how letters become distance fields, in two halves. The first asks the system's own fonts
 * for letters and looks at size, placing and rough content, since the exact shapes depend on the
 * machine. The second gives the field maker a disc whose true distances can be calculated, and
 * compares every pixel.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/common/coverage_field.h"
#include "platform/common/system_fonts.h"
#include "support/scratch_folder.h"

namespace radidode {
namespace {

constexpr LetterScale kBaked{.em = 40, .spread = 6};

TEST(SystemFonts, DrawWhatTheMachinesFontsHaveAsDistanceFields) {
  const auto fonts = system_fonts();
  for (const char32_t letter : {U'Ж', U'Ω', U'好'}) {
    const std::optional<DrawnLetter> drawn = fonts->draw(letter, kBaked);
    ASSERT_TRUE(drawn) << static_cast<int>(letter);
    EXPECT_EQ(drawn->field.size(), static_cast<std::size_t>(drawn->size.x) * drawn->size.y);
    // Its field reaches the spread beyond the outline, where it has fallen to nothing.
    EXPECT_NEAR(drawn->box.height(), double(drawn->size.y) / kBaked.em, 1e-9);
    // The box is in ems with y pointing down, so a negative top lies above the baseline.
    EXPECT_LT(drawn->box.top, -0.5);
    EXPECT_GT(drawn->advance, 0.4);
    EXPECT_EQ(drawn->field.front(), 0);
    EXPECT_GT(*std::max_element(drawn->field.begin(), drawn->field.end()), 128);
  }
  // A zero-width joiner is a letter the fonts have but with nothing to draw: a result with an
  // empty field, unlike the missing result for a letter that no font has.
  const std::optional<DrawnLetter> joiner = fonts->draw(U'\u200d', kBaked);
  ASSERT_TRUE(joiner);
  EXPECT_EQ(joiner->advance, 0);
  EXPECT_TRUE(joiner->field.empty());
  EXPECT_FALSE(fonts->draw(U'\U0010fffd', kBaked)) << "a private letter";
}

TEST(SystemFonts, AMachineWithoutFontsDrawsNothing) {
  const ScratchFolder folder;
  const auto config = folder.path() / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  // Set before the fonts are opened, so that Fontconfig starts from a configuration that lists no
  // font folders.
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const auto fonts = system_fonts();
  EXPECT_FALSE(fonts->draw(U'Ж', kBaked));
  unsetenv("FONTCONFIG_FILE");
}

TEST(CoverageField, IsTheDistanceToTheOutlineInPixelsOfTheField) {
  // A disc 10 pixels of the field across, drawn 4 times finer, with its edges shaded.
  constexpr int kFineness = 4;
  constexpr int kSide = 24;
  constexpr double kRadius = 5;
  constexpr Vec2 kCentre{12, 12};
  Coverage disc{.size = {kSide * kFineness, kSide * kFineness}};
  for (int y = 0; y < disc.size.y; ++y) {
    for (int x = 0; x < disc.size.x; ++x) {
      const Vec2 at = (Vec2(x, y) + 0.5) / double(kFineness);
      // Coverage falls from 1 to 0 across one field pixel, half on each side of the outline.
      const double covered = std::clamp(kRadius - distance_between(at, kCentre), -0.5, 0.5) + 0.5;
      disc.alpha.push_back(static_cast<std::uint8_t>(std::lround(covered * 255)));
    }
  }
  const std::vector<std::uint8_t> field = distance_field(disc, kFineness, kBaked.spread);
  ASSERT_EQ(field.size(), std::size_t(kSide * kSide));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double inward = kRadius - distance_between(Vec2(x, y) + 0.5, kCentre);
      // The outline itself is 128: 3 pixels inside gives 128 + 3 * 128 / 6 = 192, and 6 or more
      // outside gives 0.
      const double wanted = std::clamp(128 + inward * 128 / kBaked.spread, 0.0, 255.0);
      EXPECT_NEAR(field[std::size_t(y * kSide + x)], wanted, 6) << x << ", " << y;
    }
  }
  // A width of 5 does not divide by the fineness of 4, so the answer is an empty field.
  EXPECT_TRUE(
      distance_field({.size = {5, 8}, .alpha = std::vector<std::uint8_t>(40)}, 4, 6).empty())
      << "not whole pixels of the field";
}

}  // namespace
}  // namespace radidode
