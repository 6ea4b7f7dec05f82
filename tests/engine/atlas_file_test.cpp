/*
 * Checks that an atlas survives being written to text and read back, and that damaged text is
 * refused with an empty optional. Both tests start from the same small atlas, whose values are
 * chosen to strain the format.
 */
#include "engine/atlas_file.h"

#include <gtest/gtest.h>

namespace radidode {
namespace {

Atlas small_atlas() {
  // A third has no exact decimal or binary form, so it comes back equal only if enough digits are
  // written.
  Atlas atlas{.pages = {{"pages/main.png", {64, 32}, {1.0 / 3, 0.5}}},
              .typeface = {.ascent = 1, .line_height = 1.25, .spread = 0.15}};
  atlas.typeface.glyphs[U'π'] = {.advance = 0.6, .box = {-0.1, -0.7, 0.7, 0.1}, .uv = {0, 0, 1, 1}};
  // Sprites 0 and 1 stay at their defaults, which leaves gaps before the one that is filled in.
  atlas.sprites.resize(3);
  atlas.sprites[2] = {.size = {3, 2},
                      .origin = {1.5, -2},
                      .frames = {{.uv = {0.1, 0.2, 0.3, 0.4}, .covered = {0, 0.25, 1, 0.75}}},
                      .shape = ShapeKind::exact,
                      .shape_box = {0, 0, 3, 2},
                      .mask = {true, false, false, true, true, false}};
  return atlas;
}

TEST(AtlasFile, ReadsBackExactlyWhatWasWritten) {
  const Atlas written = small_atlas();
  const std::optional<Atlas> read = read_atlas(write_atlas(written));

  ASSERT_TRUE(read);
  EXPECT_EQ(write_atlas(*read), write_atlas(written));
  EXPECT_EQ(read->pages.at(0).white, written.pages[0].white);
  EXPECT_EQ(read->typeface.glyph(U'π').box, written.typeface.glyph(U'π').box);
  EXPECT_EQ((*read)[Sprite{2}].mask, written.sprites[2].mask);
  EXPECT_EQ((*read)[Sprite{1}].size, Vec2());
}

TEST(AtlasFile, RefusesADamagedFile) {
  const std::string text = write_atlas(small_atlas());
  // Adding to length rather than subtracting from size() avoids unsigned wrap-around. The longest
  // cut drops two characters.
  for (std::size_t length = 0; length + 1 < text.size(); ++length) {
    EXPECT_FALSE(read_atlas(text.substr(0, length))) << "cut to " << length;
  }

  const std::pair<std::string, std::string> damages[] = {
      {"atlas 1", "atlas 2"},       {"frame 0", "frame 1"}, {"sprite 2", "sprite 1e9"},
      {"sprite 2 3", "sprite 2 4"}, {"-2 1 2", "-2 5 2"},   {"1.25", "nan"},
  };
  for (const auto& [sound, damaged] : damages) {
    // Each damage is done to a fresh copy. A fragment must occur in the written text, since
    // replace() throws when find() returns npos.
    EXPECT_FALSE(read_atlas(std::string(text).replace(text.find(sound), sound.size(), damaged)))
        << damaged;
  }
}

}  // namespace
}  // namespace radidode
