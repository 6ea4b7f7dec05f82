#include <gmock/gmock.h>

#include "engine/draw_list.h"
#include "engine/solids.h"
#include "engine/test_atlas.h"
#include "engine/utf8.h"

namespace radidode {
namespace {

const Atlas kAtlas = test_atlas();
constexpr Font kFont{20};  // 10 pixels a character
constexpr Camera kCamera{.eye = {0, 400, 150}, .look_at = {}, .aspect = 2};

TEST(TextLayout, BreaksAndWraps) {
  const struct {
    std::string_view text;
    double wrap_width;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"one#two\r\nthree", 0, {"one", "two", "three"}},
      {"#below", 0, {"", "below"}},
      {"aa bb cc dd", 50, {"aa bb", "cc dd"}},
      {"unbreakable a", 50, {"unbreakable", "a"}},
      {"ππ ππ", 50, {"ππ ππ"}},
  };
  for (const auto& each : cases) {
    const TextStyle style{.font = kFont, .wrap_width = each.wrap_width};
    std::vector<std::string_view> lines;
    for (const auto& line : lay_out(each.text, style, kAtlas.typeface).lines) {
      lines.push_back(line.text);
    }
    EXPECT_EQ(lines, each.lines);
  }
  EXPECT_EQ(lay_out("0123456789", {.font = kFont, .max_width = 50}, kAtlas.typeface).size,
            Vec2(50, 10));
}

TEST(Utf8, BrokenBytesAreSingleCharacters) {
  std::string text = "a€\xe2\x82";
  EXPECT_EQ(character_count(text), 4U);
  for (int i = 0; i < 3; ++i) remove_last_character(text);
  EXPECT_EQ(text, "a");
}

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { out.begin_frame({200, 100}); }

  DrawList out{kAtlas};
};

TEST_F(DrawListTest, OnlyAPageATargetOrAShaderEndsABatch) {
  out.sprite(kSquare, {});
  out.use_camera(kCamera);
  draw_block(out, {kSquare}, {.footprint = {0, 0, 9, 9}, .top = 9});
  out.use_window();
  out.text("hello", {}, {});
  out.disc({{}, 5}, kRed);
  EXPECT_EQ(out.picture().batches.size(), 1U);

  out.sprite(kRound, {});
  out.rectangle({0, 0, 5, 5}, kRed);
  EXPECT_EQ(out.picture().batches.size(), 2U);
  {
    const auto painting = out.into(out.make_target({8, 8}));
    out.sprite(kRound, {});
  }
  out.set_shader({"wave"});
  out.sprite(kRound, {});
  ASSERT_EQ(out.picture().batches.size(), 4U);
  EXPECT_FALSE(out.picture().batches.back().destination);
}

TEST_F(DrawListTest, ATextIsReportedAtItsCentreInWindowPixels) {
  out.use_view({100, 100, 500, 300});
  out.text("abcd", {300, 200}, {.font = kFont, .halign = HAlign::right});
  out.use_camera(kCamera);
  const auto upright = out.upright_at(kCamera.look_at);
  out.text("abcd", {}, TextStyle{}.centred());

  const auto& texts = out.picture().texts;
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_NEAR(distance_between(texts[0].centre, {90, 55}), 0, 1e-6);
  EXPECT_NEAR(distance_between(texts[1].centre, {100, 50}), 0, 1e-6);
}

TEST_F(DrawListTest, ABlockEndsWithTheFaceThatLooksAtTheCamera) {
  out.use_camera(kCamera);
  draw_block(out, {kSquare}, {.footprint = {50, -10, 70, 10}, .top = 20});
  const auto& vertices = out.picture().vertices;
  EXPECT_EQ(vertices.front().ground_y, -10);
  EXPECT_THAT(std::vector(vertices.end() - 4, vertices.end()),
              testing::Each(testing::Field(&Vertex::ground_y, 10)));
}

}  // namespace
}  // namespace radidode
