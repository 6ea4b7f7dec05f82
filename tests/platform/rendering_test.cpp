/*
 * Draws through a headless host and checks the pixels of its screenshots. A test hands over a
 * closure; the fixture stores it and has the host run one frame, which calls back into the fixture
 * to start the draw list and run the closure. The host then reads the finished picture from the
 * fixture, which is also the program. Render targets carry their content from frame to frame, so
 * the order of frames matters in the tests that use them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "platform/common/memory_files.h"
#include "platform/common/platform_error.h"
#include "platform/headless/headless_host.h"

namespace radidode {
namespace {

using Rgba = Image::Rgba;

constexpr Pixels kWindow{200, 200};
constexpr Rect kWhole{0, 0, 200, 200};
constexpr Rect kTopLeft{0, 0, 100, 100};
constexpr Rect kBottomRight{100, 100, 200, 200};
// What a pixel holds where nothing was drawn: opaque black, not transparent.
constexpr Rgba kNothing{0, 0, 0, 255};

Rgba opaque(Color color) { return {color.red, color.green, color.blue, 255}; }

/// A program whose every frame is drawn by the test.
class Rendering : public testing::Test, public Program {
 protected:
  void frame(std::function<void()> drawing) {
    drawing_ = std::move(drawing);
    host.run_frame(*this);
  }
  // The screenshot is taken of the picture the frame left behind; the drawing itself is not run a
  // second time for it.
  Image shot(std::function<void()> drawing) {
    frame(std::move(drawing));
    return host.screenshot(*this);
  }
  void paint_into(const RenderTarget& target, const Rect& area, Color color) {
    // Drawing goes to the target for as long as the scope lives, which is until this returns.
    const auto scope = out.into(target);
    out.rectangle(area, color);
  }

  MemoryFiles files;
  // The host needs the files, and the draw list needs the host's atlas, so these three members
  // must keep their order.
  HeadlessHost host{files, {.display = kWindow}};
  DrawList out{host.atlas()};

 private:
  void run_frame() override {
    out.begin_frame(kWindow);
    out.use_window();
    drawing_();
  }
  const Picture& picture() const override { return out.picture(); }
  void suspend() override {}
  void quit() override {}
  bool has_ended() const override { return false; }

  std::function<void()> drawing_;
};

TEST_F(Rendering, LaterQuadsBlendOverEarlierOnesTheRightWayUp) {
  const Image image = shot([&] {
    out.rectangle(kTopLeft, kRed);
    out.rectangle({50, 0, 200, 50}, {kBlue, 0.5});
  });

  // Row 99 is the last of the red square and row 100 the first below it, which an upside-down
  // picture would get wrong.
  EXPECT_EQ(image.at(0, 99), opaque(kRed));
  EXPECT_EQ(image.at(0, 100), kNothing);
  // Half of blue over red leaves 255 * 0.5 = 127.5 of each, hence the tolerance of 1.
  EXPECT_NEAR(image.at(75, 25)[0], 127, 1);
  EXPECT_NEAR(image.at(75, 25)[2], 128, 1);
}

TEST_F(Rendering, ALargeGlyphHasAnEdgeOnePixelWide) {
  const Image image = shot([&] { out.text("H", {20, 0}, {.scale = 6, .paint = kWhite}); });

  int most_solid = 0;
  int fringe_there = 0;
  for (int y = 0; y < kWindow.y; ++y) {
    int solid = 0;
    int fringe = 0;
    for (int x = 0; x < kWindow.x; ++x) {
      const int level = image.at(x, y)[0];
      if (level > 0) ++(level == 255 ? solid : fringe);
    }
    // Keeps the row with the most solid pixels among those that have an edge at all, along with
    // that row's own fringe. On a tie the lower row wins.
    if (solid >= most_solid && fringe > 0) std::tie(most_solid, fringe_there) = {solid, fringe};
  }
  EXPECT_GT(most_solid, 30);
  // Four allows one shaded pixel at each side of two stems, or two at each end of the crossbar.
  EXPECT_LE(fringe_there, 4);
}

TEST_F(Rendering, LettersFromTheMachinesFontsAreTheirOwnAndAsSharpAsTheGamesOwn) {
  const auto large = [&](std::string_view letters) {
    return shot([&] { out.text(letters, {20, 0}, {.scale = 6, .paint = kWhite}); });
  };
  // Each letter must differ from this, so one that is merely replaced by a question mark fails.
  const Image unknown = large("?");
  // A blurred edge is as wide as the letter's strokes; a sharp one is a pixel.
  for (const char* letter : {"H", "Ж", "Ω", "好"}) {
    const Image image = large(letter);
    EXPECT_FALSE(image == unknown) << letter;
    int solid = 0;
    int fringe = 0;
    for (const Rgba& pixel : image.pixels) {
      if (pixel[0] > 0) ++(pixel[0] == 255 ? solid : fringe);
    }
    EXPECT_LT(fringe, 0.4 * solid) << letter;
  }
}

TEST_F(Rendering, ALetterThatGaveWayAndCameBackLooksAsItDidThoughOthersHadItsPlace) {
  const auto large = [&](std::string_view letters) {
    return shot([&] { out.text(letters, {20, 0}, {.scale = 6, .paint = kWhite}); });
  };
  const Image first = large("好");
  // More than the pages hold, each in a frame that shows it.
  for (char32_t letter = U'\u4e00'; letter < U'\u4e00' + 300; ++letter) {
    // Encodes the letter as three bytes of UTF-8: U+4E00 becomes E4 B8 80. The 300 letters end at
    // U+4F2B, so the one under test, U+597D, is not among them and goes unshown all the while.
    const std::string text{static_cast<char>(0xe0 | (letter >> 12)),
                           static_cast<char>(0x80 | ((letter >> 6) & 0x3f)),
                           static_cast<char>(0x80 | (letter & 0x3f))};
    large(text);
  }
  EXPECT_TRUE(large("好") == first);
}

TEST_F(Rendering, ATargetKeepsWhatUnseenFramesPaintedUntilAFrameLeavesItOut) {
  const RenderTarget canvas = out.make_target(kWindow);
  const auto show = [&] { out.target(canvas, kWhole); };
  frame([&] { paint_into(canvas, kTopLeft, kRed); });
  frame(show);
  // Paints only the other corner, so the red seen below must have been kept from two frames
  // earlier.
  frame([&] { paint_into(canvas, kBottomRight, kBlue); });

  const Image both = shot(show);
  EXPECT_EQ(both.at(50, 50), opaque(kRed));
  EXPECT_EQ(both.at(150, 150), opaque(kBlue));
  EXPECT_EQ(both.at(150, 50), kNothing);

  // This frame neither paints nor shows the canvas, which is enough to lose its content.
  frame([] {});
  EXPECT_EQ(shot(show).at(50, 50), kNothing);
}

TEST_F(Rendering, ACopyOutlivesTheTargetItCameFromAndIsPaintedOnlyOnce) {
  const RenderTarget stamp = out.make_target(kWindow);
  const RenderTarget canvas = out.make_target(kWindow);
  frame([&] { paint_into(stamp, kTopLeft, kRed); });
  const Image first = shot([&] {
    {
      const auto scope = out.into(canvas);
      out.target(stamp, kWhole, {kWhite, 0.5});
    }
    out.target(canvas, kWhole);
  });
  EXPECT_NEAR(first.at(50, 50)[0], 128, 1);
  // A second screenshot of the same picture must not paint the canvas again: another half of red
  // over 128 would give about 191.
  EXPECT_TRUE(host.screenshot(*this) == first);

  // The stamp is left out from here on, and the canvas must still hold its own copy.
  frame([&] { out.target(canvas, kWhole); });
  EXPECT_TRUE(shot([&] { out.target(canvas, kWhole); }) == first);
}

TEST_F(Rendering, AMissingShaderIsReported) {
  const auto draw = [&] {
    out.set_shader({.name = "no_such_shader"});
    out.rectangle(kWhole, kWhite);
  };
  EXPECT_THROW(shot(draw), PlatformError);
}

}  // namespace
}  // namespace radidode
