/*
 * Loads texture pages through the streaming loader and checks it against the plain one, on a
 * cut-off file and under a tight memory budget. The fixture writes a noise page to a scratch
 * folder and points the installed assets at it, and tests then damage or delete that file to see
 * whether it is read again.
 */
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/random.h"
#include "platform/common/platform_error.h"
#include "platform/gl/renderer.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/page_stream.h"
#include "support/scratch_folder.h"

namespace radidode {
namespace {

/// An atlas whose only sprite is a whole page of noise, which ends in a short band.
class Pages : public testing::Test {
 protected:
  static constexpr Pixels kSize{64, 72};
  static constexpr Rect kWhole{0, 0, 1, 1};

  Pages() {
    Random random(1);
    Image noise{.size = kSize};
    noise.pixels.resize(std::size_t{kSize.x} * kSize.y);
    for (Image::Rgba& pixel : noise.pixels) {
      for (std::uint8_t& channel : pixel) channel = static_cast<std::uint8_t>(random.whole(0, 255));
    }
    EXPECT_TRUE(write_png(noise, file));
    assets.folder = scratch.path();
    assets.atlas.pages = {{.file = file.filename(), .size = kSize}};
    assets.atlas.sprites = {{.size = kSize, .frames = {{.uv = kWhole, .covered = kWhole}}}};
  }

  Image shown(gl::PageLoader loader, Pixels size) const {
    DrawList out(assets.atlas);
    out.begin_frame(size);
    out.stretched({.sprite = Sprite{0}}, Rect::at({}, size));
    return gl::Renderer(assets, loader).capture(out.picture(), size);
  }

  ScratchFolder scratch;
  // Built from the scratch folder's path, so it has to be declared after it.
  std::filesystem::path file = scratch.path() / "page.png";
  Assets assets = Assets::installed();
  sdl::GlWindow window{sdl::GlWindow::Where::off_screen, "", {1, 1}};
};

TEST_F(Pages, StreamingGivesEveryMipmapOfThePageReadWhole) {
  // Drawing the page at a half, a quarter and an eighth brings in its smaller mipmaps; both sides
  // of 64 by 72 divide evenly by 8.
  for (const int shrink : {1, 2, 4, 8}) {
    EXPECT_EQ(shown(sdl::stream_page, kSize / shrink), shown(gl::load_page, kSize / shrink));
  }
}

TEST_F(Pages, APageCutShortIsReported) {
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  EXPECT_THROW(shown(sdl::stream_page, kSize), PlatformError);
}

// With the file gone, a page that has to be loaded again throws.
TEST_F(Pages, OnlyPagesNoLongerShownMakeRoom) {
  // Four pages share one file, so removing it later affects them all alike.
  assets.atlas.pages.resize(4, assets.atlas.pages.front());
  gl::PageCache cache(assets, sdl::stream_page, 2L * kSize.x * kSize.y);
  const auto show = [&cache](std::initializer_list<int> pages) {
    cache.next_frame();
    for (const int page : pages) cache.texture_of(page);
  };
  show({0});
  show({1});
  show({});
  show({2});
  show({1, 2});
  // Page 3 is asked for first, while 1 and 2 were shown in the frame before. All three have to be
  // held after this, or the check below would load one again and throw.
  show({3, 1, 2});

  std::filesystem::remove(file);
  EXPECT_NO_THROW(show({1, 2, 3}));
  // Page 0 was last shown in the first frame and has since made room.
  EXPECT_THROW(show({0}), PlatformError);
}

}  // namespace
}  // namespace radidode
