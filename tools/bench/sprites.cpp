// The same sprites through our renderer and through SDL's.

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "art/goods.h"
#include "bench/screen.h"
#include "engine/draw_list.h"
#include "engine/random.h"
#include "platform/common/platform_error.h"

namespace radidode::bench {
namespace {

constexpr int kSprites = 1200;
constexpr Sprite kSprite = spr_Fruit_Basic;

class OurSprites {
 public:
  // The list is built anew at each call, so its cost is part of our time, just as SDL's copy calls
  // are part of theirs.
  void draw(const std::vector<Vec2>& places) {
    // The two renderers share a thread, and SDL's turn leaves its own OpenGL context current.
    screen_.make_current();
    list_.begin_frame(kScreenSize);
    for (const Vec2 place : places) list_.sprite(kSprite, place);
    screen_.show(list_.picture());
  }

 private:
  Screen screen_;
  DrawList list_{Assets::installed().atlas};
};

/// From the same page, trimmed, filtered and blended alike, on the same OpenGL driver.
class SdlSprites {
 public:
  SdlSprites() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would switch it off.
    window_.reset(SDL_CreateWindow("", 0, 0, kScreenSize.x, kScreenSize.y, SDL_WINDOW_OPENGL));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // Creating a renderer fails on a null window too, so this one check covers both calls.
    if (!renderer_) throw PlatformError(SDL_GetError());

    const Assets& assets = Assets::installed();
    const SpriteInfo& info = assets.atlas[kSprite];
    const SpriteFrame& frame = info.frames.front();
    const Image page = assets.image(assets.atlas.pages[frame.page].file);
    upload(page);

    // uv is a share of the page, so its size turns it into texels: 0.25 of a page 2048 wide is
    // texel 512.
    const Pixels corner(frame.uv.origin() * Vec2(page.size));
    const Pixels texels(frame.uv.size() * Vec2(page.size));
    source_ = {corner.x, corner.y, texels.x, texels.y};
    // The trimmed picture's place relative to the point where the sprite is drawn. With a size of
    // 40, an origin of 20 and a covered part that starts at 0.1, the edge lies at 4 - 20 = -16.
    area_ = Rect::at(frame.covered.origin() * info.size - info.origin,
                     frame.covered.size() * info.size);
  }

  void draw(const std::vector<Vec2>& places) {
    SDL_RenderClear(renderer_.get());
    const glm::vec2 size = area_.size();
    for (const Vec2 place : places) {
      const glm::vec2 corner = place + area_.origin();
      const SDL_FRect target{corner.x, corner.y, size.x, size.y};
      SDL_RenderCopyF(renderer_.get(), texture_.get(), &source_, &target);
    }
    // With batching on, the copies are only queued until now. The flush hands them to OpenGL and
    // glFinish waits for them, as Screen::show does for our side; otherwise the comparison would
    // be uneven.
    SDL_RenderFlush(renderer_.get());
    glFinish();
  }

 private:
  void upload(const Image& page) {
    constexpr int kBytes = sizeof(Image::Rgba);
    constexpr auto kKeep = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STATIC, page.size.x, page.size.y));
    SDL_UpdateTexture(texture_.get(), nullptr, page.pixels.data(), page.size.x * kBytes);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    // The source is added as it is, over what its alpha leaves of the target. That suits colours
    // already multiplied by their alpha; SDL_BLENDMODE_BLEND would multiply them once more and
    // darken soft edges.
    SDL_SetTextureBlendMode(
        texture_.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kKeep, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, kKeep, SDL_BLENDOPERATION_ADD));
  }

  // Members are destroyed from the last to the first, so the texture goes before its renderer and
  // the renderer before its window. Keep this order.
  sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
  sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  // The part of the page to copy, in texels.
  SDL_Rect source_{};
  // Where that part lands, relative to a sprite's place.
  Rect area_;
};

template <class Sprites>
double milliseconds_to_draw(Sprites& sprites, const std::vector<Vec2>& places) {
  const auto start = std::chrono::steady_clock::now();
  sprites.draw(places);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The two take turns, so that whatever else the machine does slows both alike.
void sprites(benchmark::State& state) {
  // A fixed seed, so every run draws at the same places.
  Random random(1);
  std::vector<Vec2> places(kSprites);
  for (Vec2& place : places) place = random.point_in(Rect::at({}, kScreenSize));

  OurSprites ours;
  SdlSprites theirs;
  // One untimed turn each, to keep first-use work such as loading pages out of the averages.
  theirs.draw(places);
  ours.draw(places);

  // The loop adds up milliseconds and kAvgIterations divides the sum by the iterations: 500 ms
  // over 200 iterations shows as 2.5.
  benchmark::Counter our_time(0, benchmark::Counter::kAvgIterations);
  benchmark::Counter their_time = our_time;
  for ([[maybe_unused]] auto each : state) {
    their_time.value += milliseconds_to_draw(theirs, places);
    our_time.value += milliseconds_to_draw(ours, places);
  }
  state.counters = {{"ours_ms", our_time}, {"sdl_ms", their_time}};
}

BENCHMARK(sprites)->Iterations(200)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace radidode::bench
