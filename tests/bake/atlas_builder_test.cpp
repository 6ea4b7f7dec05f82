/*
 * Bakes small made-up pictures into atlas pages and checks the pages and their index. Each test
 * writes its own sprite table, hands build_atlas() the frames under the names in that table, and
 * then looks up texels through the baked uv rectangles, so a wrong index fails as surely as a
 * wrong picture.
 */
#include "bake/atlas_builder.h"

#include <gmock/gmock.h>

#include "bake/error.h"

namespace radidode::bake {
namespace {

constexpr Texel kRedTexel{255, 0, 0, 255};
constexpr Texel kBlueTexel{0, 0, 255, 255};

// Turns a uv of 0 to 1 into a texel of the page; the offset is in texels and is added after the
// scaling.
Texel sample(const Image& page, Vec2 uv, Vec2 offset = {}) {
  const Pixels pixel = uv * Vec2(page.size) + offset;
  return page.at(pixel.x, pixel.y);
}

TEST(AtlasBuilder, TrimsPremultipliesAndTracesEachFrame) {
  Image strip = Image::filled({32, 16});
  // The strip holds two 16x16 frames, which a bake scale of 2 maps to 8x8. The first has a red
  // patch over x 4 to 8 and y 8 to 10, the second is filled at alpha 51.
  paste_extruded(strip, Image::filled({1, 1}, kRedTexel), {}, {{4, 8}, {4, 2}});
  paste_extruded(strip, Image::filled({1, 1}, {200, 100, 0, 51}), {}, {{16, 0}, {16, 16}});
  const BakedAtlas baked = build_atlas(parse_sprite_table("[a main]\npear 3 2 8x8 0,0 exact 2"),
                                       {{"pear", cut_frames(strip, 2)}}, {});

  const SpriteInfo& pear = baked.index[Sprite{3}];
  ASSERT_EQ(pear.frames.size(), 2);
  // The patch with 2 texels of margin on each side: 4 - 2, 8 - 2, 8 + 2 and 10 + 2, as fractions
  // of 16.
  EXPECT_EQ(pear.frames[0].covered, (Rect{2, 6, 10, 12}.scaled(1.0 / 16)));
  EXPECT_EQ(sample(baked.pages[0], pear.frames[0].uv.centre()), kRedTexel);
  // Premultiplied: 200 * 51 / 255 = 40 and 100 * 51 / 255 = 20.
  EXPECT_EQ(sample(baked.pages[0], pear.frames[1].uv.centre()), (Texel{40, 20, 0, 51}));
  // The red patch halved to sprite units. It covers two mask cells in row 4, from column 2; the
  // faint second frame adds none.
  EXPECT_EQ(pear.shape_box, (Rect{2, 4, 4, 5}));
  EXPECT_EQ(std::count(pear.mask.begin(), pear.mask.end(), true), 2);
  EXPECT_TRUE(pear.mask[4 * 8 + 2]);
}

TEST(AtlasBuilder, TilesKeepTheirColourBeyondTheirEdges) {
  const BakedAtlas baked =
      build_atlas(parse_sprite_table("[a main]\nred 0 1 13x9 0,0 box 1\nblue 1 1 16x16 0,0 box 1"),
                  {{"red", cut_frames(Image::filled({13, 9}, kRedTexel), 1)},
                   {"blue", cut_frames(Image::filled({16, 16}, kBlueTexel), 1)}},
                  {});

  for (const auto& [number, colour] : {std::pair{0, kRedTexel}, {1, kBlueTexel}}) {
    const Rect uv = baked.index.sprites[number].frames[0].uv;
    // 3.5 texels outside two opposite corners the tile's own colour must go on, or filtering would
    // mix in a neighbour.
    EXPECT_EQ(sample(baked.pages[0], uv.origin(), {-3.5, -3.5}), colour);
    EXPECT_EQ(sample(baked.pages[0], {uv.right, uv.bottom}, {3.5, 3.5}), colour);
  }
}

TEST(AtlasBuilder, FullPagesSpillAndLargeFramesStandAlone) {
  const TrimmedFrame block{Image::filled({1024, 1024}, kRedTexel)};
  const TrimmedFrame sky{Image::filled({1025, 8}, kBlueTexel)};
  const auto rows = parse_sprite_table("[a main]\nblock 0 10 8x8 0,0 box 1\nsky 1 1 8x8 0,0 box 1");
  const BakedAtlas baked =
      build_atlas(rows, {{"block", std::vector(10, block)}, {"sky", {sky}}}, {});

  ASSERT_EQ(baked.pages.size(), 3);
  EXPECT_EQ(baked.notices.size(), 1);
  // Nine blocks of 1024 fit the first page, the tenth opens a second, and the frame of 1025 gets a
  // third to itself.
  EXPECT_EQ(baked.index.sprites[0].frames[8].page, 0);
  EXPECT_EQ(baked.index.sprites[0].frames[9].page, 1);
  EXPECT_EQ(baked.index.sprites[1].frames[0].page, 2);
  // A page's white texel serves plain shapes, so even the page of a single large frame needs one.
  for (std::size_t i = 0; i < baked.pages.size(); ++i) {
    EXPECT_EQ(sample(baked.pages[i], baked.index.pages[i].white), (Texel{255, 255, 255, 255}));
  }

  const TrimmedFrame too_wide{Image::filled({4096, 8})};
  EXPECT_THROW(build_atlas({rows[1]}, {{"sky", {too_wide}}}, {}), Error);
}

}  // namespace
}  // namespace radidode::bake
