/*
 * Feeds small sprite tables to the parser and checks both the rows it returns and the messages it
 * throws. The first test packs the permitted variety into one table; the second adds one bad row
 * at a time to a table that is otherwise good.
 */
#include "bake/sprite_table.h"

#include <gmock/gmock.h>

#include "bake/error.h"

namespace radidode::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SpriteTable, ReadsRowsUnderTheirSections) {
  // Also covers what a hand-edited table may hold: a comment line, a comment after a row, an empty
  // line, a CRLF ending and a last row without a line end.
  const auto rows = parse_sprite_table(
      "# name number frames size origin shape bake picture\n"
      "[goods main]\n"
      "pear   7  3  64x32  32,-4  ellipse:1,2,30,20  0.5  # ripe\n"
      "\n"
      "[race tracks]\r\n"
      "prize  0  1  10x20  0,0    box                2    =pear\n"
      "gate   9  1  4x4    2,2    box                1    none");

  ASSERT_EQ(rows.size(), 3);
  const SpriteRow& pear = rows[0];
  EXPECT_EQ(pear.family, "goods");
  EXPECT_EQ(pear.number, 7);
  EXPECT_EQ(pear.info.frame_count, 3);
  EXPECT_EQ(pear.info.size, Vec2(64, 32));
  EXPECT_EQ(pear.info.origin, Vec2(32, -4));
  EXPECT_EQ(pear.info.shape, ShapeKind::ellipse);
  EXPECT_EQ(pear.info.shape_box, (Rect{1, 2, 30, 20}));
  EXPECT_TRUE(pear.has_own_picture());
  EXPECT_EQ(rows[1].page, "tracks");
  // A box without numbers covers the whole sprite, here 10x20.
  EXPECT_EQ(rows[1].info.shape_box, (Rect{0, 0, 10, 20}));
  EXPECT_EQ(rows[1].picture, "pear");
  // The word none leaves the picture's name empty, while =pear above borrows the one of another
  // row.
  EXPECT_EQ(rows[2].picture, "");
}

TEST(SpriteTable, SaysWhatIsWrongAndWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"pear 2 1 8x8 0,0 box 1", "sprites.txt:3: the name pear is taken"},
      {"plum 1 1 8x8 0,0 box 1", "the number 1 is taken by pear"},
      {"plum 2 1 8x8 0,0 box", "a row is:"},
      {"plum 2 0 8x8 0,0 box 1", "0 should be a whole number from 1"},
      {"plum 2 1 8 0,0 box 1", "'8' should be 2 numbers"},
      {"plum 2 1 8x8 0,0q box 1", "'0q' is not a number"},
      {"plum 2 1 8x8 0,0 blob 1", "unknown shape"},
      {"plum 2 1 8x8 0,0 box:5,0,4,8 1", "inside out"},
      {"plum 2 1 8x8 0,0 exact 1 none", "needs a picture"},
      {"plum 2 1 8x8 0,0 box 1 =fig", "shares the picture of fig"},
      {"[toys]", "[family page]"},
  };
  for (const auto& [row, message] : cases) {
    const std::string table = "[goods main]\npear 1 1 8x8 0,0 box 1\n" + row;
    EXPECT_THAT([&] { parse_sprite_table(table); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace radidode::bake
