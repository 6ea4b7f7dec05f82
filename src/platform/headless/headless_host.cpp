/*
 * Runs a program frame by frame against a clock that counts frames and input that waits in a
 * queue. Each picture is recorded before the next frame replaces it. `screenshot` makes the window
 * and renderer on first use, repaints the render targets from that record, then captures the
 * latest picture.
 */
#include "platform/headless/headless_host.h"

#include "platform/gl/renderer.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/page_stream.h"

namespace radidode {

struct HeadlessHost::Graphics {
  explicit Graphics(const Assets& assets) : renderer(assets, sdl::stream_page) {}
  // Another Host may have drawn since, and the renderer must free its own context's objects.
  ~Graphics() { window.make_current(); }

  // Declared before the renderer, which needs its context from construction to destruction.
  sdl::GlWindow window{sdl::GlWindow::Where::off_screen, "", {1, 1}};
  gl::Renderer renderer;
};

HeadlessHost::HeadlessHost(Files& files, const HeadlessSettings& settings, const Assets& assets)
    : assets_(assets),
      files_(files),
      platform_(settings.platform),
      next_seed_(settings.seed),
      clock_set_to_(DateTime::from_local(settings.clock)),
      window_(settings.display, settings.platform.is_desktop()) {}

// Here, because `unique_ptr` needs the whole of `Graphics` to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::run_frame(Program& program) {
  // This is still the previous frame's picture; the latest is left for `capture` to draw.
  earlier_frames_.record(program.picture());
  program.run_frame();
  audio_.advance_frame();
  ++frames_since_clock_set_;
}

Image HeadlessHost::screenshot(const Program& program) {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(assets_);
  graphics_->window.make_current();
  graphics_->renderer.paint_targets(earlier_frames_.replay());
  return graphics_->renderer.capture(program.picture(), window_.size());
}

void HeadlessHost::send(InputEvent event) { input_.push_back(std::move(event)); }

void HeadlessHost::set_clock(DateTime time) {
  clock_set_to_ = time;
  frames_since_clock_set_ = 0;
}

DateTime HeadlessHost::now() const {
  // Dividing the whole count, in place of adding up frame lengths, keeps rounding errors from
  // piling up.
  return clock_set_to_.plus_seconds(static_cast<double>(frames_since_clock_set_) /
                                    kFramesPerSecond);
}

}  // namespace radidode
