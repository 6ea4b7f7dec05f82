/*
 * Checks drawing without a screen: calls on a DrawList build up a picture of vertices, batches and
 * reported texts, and the tests inspect that picture. Text layout and UTF-8 handling are tested
 * directly. The later tests give the typeface a LetterSource, from which GlyphPages makes letters
 * on demand, and follow which page each lands on and when it is replaced. Their outcome depends on
 * the order of lookups and on where one frame ends and the next begins.
 */
#include <gmock/gmock.h>

#include "engine/draw_list.h"
#include "engine/glyph_pages.h"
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
    bool plain = false;
  } cases[] = {
      {"one#two\r\nthree", 0, {"one", "two", "three"}},
      {"#below", 0, {"", "below"}},
      {"aa bb cc dd", 50, {"aa bb", "cc dd"}},
      {"unbreakable a", 50, {"unbreakable", "a"}},
      {"ππ ππ", 50, {"ππ ππ"}},
      {"No#1 aa#b", 50, {"No#1", "aa#b"}, true},
  };
  for (const auto& each : cases) {
    // At 10 pixels a character a width of 50 holds exactly five, and 0 turns wrapping off. Width
    // counts characters, not bytes: "ππ ππ" is nine bytes but still fits. A word that is too long
    // stays whole.
    const TextStyle style{.font = kFont, .wrap_width = each.wrap_width, .plain = each.plain};
    std::vector<std::string_view> lines;
    for (const auto& line : lay_out(each.text, style, kAtlas.typeface).lines) {
      lines.push_back(line.text);
    }
    EXPECT_EQ(lines, each.lines);
  }
  // Ten characters would be 100 by 20, so fitting them into 50 halves the height as well.
  EXPECT_EQ(lay_out("0123456789", {.font = kFont, .max_width = 50}, kAtlas.typeface).size,
            Vec2(50, 10));
}

TEST(Utf8, BrokenBytesAreSingleCharacters) {
  std::string text = "a€\xe2\x82";
  EXPECT_EQ(character_count(text), 4U);
  // Takes off the two stray bytes one at a time, then all three bytes of the euro sign at once.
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
  // A plain shape has no page of its own, so it joins the batch that the round sprite opened on
  // the second page.
  out.rectangle({0, 0, 5, 5}, kRed);
  EXPECT_EQ(out.picture().batches.size(), 2U);
  {
    // The guard sends drawing to the target until its scope closes; the braces are what brings the
    // window back.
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
  // The view shows 400 by 200 units in 200 by 100 pixels, so it halves distances. The text is 40
  // by 20 and ends at x 300, which puts its centre at (280, 210), or (90, 55) in the window.
  EXPECT_NEAR(distance_between(texts[0].centre, {90, 55}), 0, 1e-6);
  // The point the camera looks at falls in the middle of the window.
  EXPECT_NEAR(distance_between(texts[1].centre, {100, 50}), 0, 1e-6);
}

TEST_F(DrawListTest, ABlockEndsWithTheFaceThatLooksAtTheCamera) {
  out.use_camera(kCamera);
  draw_block(out, {kSquare}, {.footprint = {50, -10, 70, 10}, .top = 20});
  const auto& vertices = out.picture().vertices;
  // The eye is at y 400, so the side at -10 is the far one and is drawn before the near side at
  // 10.
  EXPECT_EQ(vertices.front().ground_y, -10);
  EXPECT_THAT(std::vector(vertices.end() - 4, vertices.end()),
              testing::Each(testing::Field(&Vertex::ground_y, 10)));
}

/// Every letter is a square of ink half an em wide, but "✗", which no font has.
class SquareLetters final : public LetterSource {
 public:
  explicit SquareLetters(int side_in_pixels = 20) : side_(side_in_pixels) {}

  std::optional<DrawnLetter> draw(char32_t letter, LetterScale scale) override {
    // Noted before the refusal below, so that letters which cannot be drawn are counted too.
    asked.push_back(letter);
    if (letter == U'✗') return std::nullopt;
    // The box is measured in ems: 20 pixels at 40 to the em make half an em.
    const double ems = side_ / double(scale.em);
    return DrawnLetter{.advance = 0.75,
                       .box = {0, -ems, ems, 0},
                       .size = {side_, side_},
                       .field = std::vector<std::uint8_t>(std::size_t(side_ * side_), 200)};
  }

  std::vector<char32_t> asked;

 private:
  int side_;
};

/// Its typeface was drawn at 40 pixels to the em, with a spread of 6.
Atlas atlas_with_late_glyphs(std::unique_ptr<LetterSource> source) {
  Atlas atlas = test_atlas();
  atlas.pages[0].size = {400, 400};
  atlas.typeface.spread = 0.15;
  // This fixes the scale: 0.05 of a 400 pixel page is 20 pixels for a box half an em wide, hence
  // 40 to the em, and a spread of 0.15 em is 6 pixels.
  atlas.typeface.glyphs[U'?'].uv = {0, 0, 0.05, 0.05};
  atlas.typeface.more = std::make_shared<GlyphPages>(atlas, std::move(source));
  return atlas;
}

TEST(LateGlyphs, AreDrawnOnceOnPagesOfTheirOwnWhichShapesCanJoin) {
  auto source = std::make_unique<SquareLetters>();
  // Taken before the move, which hands over the pointer but leaves the object where it is.
  const SquareLetters& letters = *source;
  const Atlas atlas = atlas_with_late_glyphs(std::move(source));
  const GlyphPages& pages = *atlas.typeface.more;
  DrawList out{atlas};
  out.begin_frame({200, 100});

  out.text("?Жa✗Ж", {}, {.font = kFont});
  out.disc({{50, 50}, 5}, kRed);
  // The second Ж is not asked for again, and the question mark is already in the atlas.
  EXPECT_EQ(letters.asked, (std::vector<char32_t>{U'Ж', U'a', U'✗'}));
  std::vector<int> batch_pages;
  for (const Batch& batch : out.picture().batches) batch_pages.push_back(batch.page);
  // Pages 0 and 1 belong to the atlas, so late letters start at 2. The missing ✗ falls back to the
  // question mark on page 0, and the disc adds no batch after the last Ж.
  EXPECT_EQ(batch_pages, (std::vector<int>{0, 2, 0, 2}));
  EXPECT_TRUE(pages.holds(2));
  EXPECT_FALSE(pages.holds(1) || pages.holds(3));
  EXPECT_EQ(out.measure("Ж✗", {.font = kFont}).x, (0.75 + 0.5) * kFont.size);

  const Glyph& zhe = atlas.typeface.glyph(U'Ж');
  const Vec2 corner = Vec2(zhe.uv.left, zhe.uv.top) * double{GlyphPages::kSide};
  const auto texel = [&](Vec2 at) {
    return pages.page(2).texels.at(std::size_t(at.y) * GlyphPages::kSide + std::size_t(at.x));
  };
  EXPECT_EQ(texel(corner), (std::array<std::uint8_t, 4>{200, 200, 200, 200}));
  // The texel diagonally outside the letter stays empty, which keeps neighbours from bleeding in.
  EXPECT_EQ(texel(corner - Vec2(1, 1)), (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(texel(pages.white() * double{GlyphPages::kSide})[3], 255);
  const Vertex& last = out.picture().vertices.back();
  EXPECT_NEAR(last.uv[0], pages.white().x, 1e-6);
}

TEST(LateGlyphs, WhereNoFontHasALetterTheQuestionMarkStandsIn) {
  const Atlas without_fonts = atlas_with_late_glyphs(nullptr);
  EXPECT_EQ(&without_fonts.typeface.glyph(U'Ж'), &without_fonts.typeface.glyph(U'?'));
  // A letter of 600 pixels does not fit on a page, so it counts as one that no font has.
  const Atlas beyond_a_page = atlas_with_late_glyphs(std::make_unique<SquareLetters>(600));
  EXPECT_EQ(&beyond_a_page.typeface.glyph(U'а'), &beyond_a_page.typeface.glyph(U'?'));
}

TEST(LateGlyphs, OnFullPagesANewLetterTakesThePlaceOfTheOneShownLongestAgo) {
  // Letters this large take a page each.
  auto source = std::make_unique<SquareLetters>(250);
  const SquareLetters& letters = *source;
  const Atlas atlas = atlas_with_late_glyphs(std::move(source));
  GlyphPages& pages = *atlas.typeface.more;
  const Typeface& typeface = atlas.typeface;
  for (const char32_t letter : std::u32string_view(U"абвг")) typeface.glyph(letter);
  EXPECT_EQ(typeface.glyph(U'г').page, 2 + GlyphPages::kMostPages - 1);
  // Every page holds a letter shown in this frame, so none can be given up. The new letter gets a
  // blank glyph of its own, not the question mark's.
  EXPECT_EQ(typeface.glyph(U'д').box.width(), 0) << "what this frame shows keeps its place";
  EXPECT_NE(&typeface.glyph(U'д'), &typeface.glyph(U'?'));

  pages.next_frame();
  pages.next_frame();
  // Showing these three again leaves а as the one unseen for longest.
  for (const char32_t letter : std::u32string_view(U"бвг")) typeface.glyph(letter);
  const int page_of_a = 2;
  const int version = pages.page(page_of_a).version;
  const Glyph& de = typeface.glyph(U'д');
  EXPECT_EQ(de.page, page_of_a);
  EXPECT_GT(pages.page(page_of_a).version, version);
  const std::vector<int>& bands = pages.page(page_of_a).band_versions;
  // Versions are kept for bands of eight rows, so the top row divided by 8 gives the band where
  // the letter begins.
  const auto top_band = static_cast<std::size_t>(de.uv.top * GlyphPages::kSide) / 8;
  EXPECT_EQ(bands.at(top_band), pages.page(page_of_a).version) << "its rows are sent again";
  EXPECT_LT(bands.back(), pages.page(page_of_a).version) << "and only those";

  pages.next_frame();
  pages.next_frame();
  typeface.glyph(U'д');
  // б, в and г were last shown in the same frame, and б was looked up first.
  EXPECT_EQ(typeface.glyph(U'а').page, 2 + 1) << "made again, in place of the oldest, б";
  EXPECT_EQ(std::count(letters.asked.begin(), letters.asked.end(), U'а'), 2);
}

TEST(LateGlyphs, AFrameMakesOnlyAFewAndTheRestWaitBlankForTheNext) {
  const Atlas atlas = atlas_with_late_glyphs(std::make_unique<SquareLetters>());
  DrawList out{atlas};
  // Two more than a frame makes, each two bytes long.
  const std::string name =
      std::string("абвгдежзийклмноп").substr(0, 2 * (GlyphPages::kMostMadePerFrame + 2));
  // A drawn letter is one quad of four vertices and a blank one adds none, so this counts the
  // letters made so far. Each call begins a new frame, which allows more to be made.
  const auto drawn_letters = [&] {
    out.begin_frame({400, 100});
    out.text(name, {}, {.font = kFont});
    return out.picture().vertices.size() / 4;
  };
  EXPECT_EQ(drawn_letters(), std::size_t{GlyphPages::kMostMadePerFrame});
  EXPECT_EQ(out.measure(name, {.font = kFont}).x,
            (GlyphPages::kMostMadePerFrame * 0.75 + 2 * 0.5) * kFont.size)
      << "the rest as wide as a question mark";
  EXPECT_EQ(drawn_letters(), character_count(name));
}

}  // namespace
}  // namespace radidode
