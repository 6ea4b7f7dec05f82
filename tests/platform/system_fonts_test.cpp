/*
 * Asks the machine's fonts for letters as distance fields and checks what holds whatever font
 * answers: sizes that agree, an empty corner and a solid middle. A second test swaps in an empty
 * font configuration and expects no letter at all. The first test needs a machine whose fonts
 * cover Cyrillic, Greek and Chinese.
 */
#include "platform/common/system_fonts.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace radidode {
namespace {

constexpr LetterScale kBaked{.em = 40, .spread = 6};

TEST(SystemFonts, DrawWhatTheMachinesFontsHaveAsDistanceFields) {
  const auto fonts = system_fonts();
  for (const char32_t letter : {U'Ж', U'Ω', U'好'}) {
    const std::optional<DrawnLetter> drawn = fonts->draw(letter, kBaked);
    ASSERT_TRUE(drawn) << static_cast<int>(letter);
    // One byte for each pixel of the field.
    EXPECT_EQ(drawn->field.size(), static_cast<std::size_t>(drawn->size.x) * drawn->size.y);
    // Its field reaches the spread beyond the outline, where it has fallen to nothing.
    EXPECT_NEAR(drawn->box.height(), double(drawn->size.y) / kBaked.em, 1e-9);
    EXPECT_LT(drawn->box.top, -0.5);
    EXPECT_GT(drawn->advance, 0.4);
    EXPECT_EQ(drawn->field.front(), 0);
    EXPECT_GT(*std::max_element(drawn->field.begin(), drawn->field.end()), 128);
  }
  // A joiner is found but has no ink and no width, which differs from not being found.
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
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const auto fonts = system_fonts();
  EXPECT_FALSE(fonts->draw(U'Ж', kBaked));
  // Later tests in the same process get the machine's own fonts back.
  unsetenv("FONTCONFIG_FILE");
}

}  // namespace
}  // namespace radidode
