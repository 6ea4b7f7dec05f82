/*
 * Runs the game inside a page, on the browser's own animation frames. Once started, each refresh
 * asks the pacer how many game frames are due, runs them and draws the last one. The page's
 * handlers for hiding, leaving and losing the WebGL context come in between refreshes, and reach
 * the same program and renderer through the host's address. The loop stops when a refresh answers
 * false, after the program has ended or a PlatformError was caught.
 */
#include "platform/web/web_host.h"

#include <emscripten/html5.h>

#include "platform/common/machine.h"
#include "platform/common/platform_error.h"
#include "platform/web/web_image.h"
#include "platform/web/web_letters.h"

extern "C" {
bool page_agent_matches(const char* pattern);
bool page_has_touch();
void page_on_leaving(void (*handler)(void*), void* argument);
void page_show_game();
void page_show_end();
void page_show_failure(const char* text);
}

namespace radidode::web {
namespace {

constexpr const char* kAssetFolder = "/assets";

System system_of_browser() {
  // Most browsers claim to be several things, so the order matters.
  constexpr std::pair<const char*, System> kAgents[] = {
      {"Tizen", System::tizen},     {"Android", System::android}, {"iPhone|iPad", System::ios},
      {"Windows", System::windows}, {"Linux", System::gnu_linux},
  };
  // The first match wins. An Android agent also contains "Linux", so the Android pattern has to be
  // tried before that one.
  for (const auto& [pattern, system] : kAgents) {
    if (page_agent_matches(pattern)) return system;
  }
  // An iPad passes itself off as a Mac.
  return page_agent_matches("Macintosh") && page_has_touch() ? System::ios : System::other;
}

WebHost& host_at(void* address) { return *static_cast<WebHost*>(address); }

}  // namespace

WebHost::WebHost(const std::string& title)
    : platform_{.system = system_of_browser(),
                .in_browser = true,
                .touch_screen = page_has_touch()},
      assets_(Assets::load(kAssetFolder, read_decoded_image, browser_letters())),
      renderer_(assets_),
      files_(title) {}

void WebHost::start(Program& program) {
  program_ = &program;
  // The handlers use program_ without checking it for null, so it is set before they are
  // registered.
  follow_page();
  emscripten_request_animation_frame_loop(
      [](double milliseconds, void* host) -> EM_BOOL {
        return host_at(host).refresh(std::chrono::duration<double, std::milli>(milliseconds));
      },
      this);
}

DateTime WebHost::now() const { return system_time(); }

std::uint64_t WebHost::random_seed() { return fresh_seed(); }

void WebHost::follow_page() {
  // A hidden page gets no frames, and a phone may discard it unannounced.
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* page, void* host) -> EM_BOOL {
        if (page->hidden) host_at(host).program_->suspend();
        return false;
      });
  // This may end the program between two refreshes. The next refresh, if one still comes, finds it
  // ended and stops the loop.
  page_on_leaving([](void* host) { host_at(host).end_program(); }, this);

  emscripten_set_webglcontextlost_callback(kCanvas, this, false,
                                           [](int, const void*, void* host) -> EM_BOOL {
                                             // The program goes on running without a renderer;
                                             // run_frame just skips the drawing.
                                             host_at(host).renderer_.reset();
                                             return true;  // Asks to have it back.
                                           });
  emscripten_set_webglcontextrestored_callback(
      kCanvas, this, false, [](int, const void*, void* host) -> EM_BOOL {
        // Textures and buffers do not survive a lost context, so a new renderer is built from the
        // assets kept in memory.
        host_at(host).renderer_.emplace(host_at(host).assets_);
        return false;
      });
}

bool WebHost::refresh(FramePacer::Time now) {
  const bool first = !pacer_;
  if (first) pacer_.emplace(now);
  try {
    window_.measure();
    // With three frames due, run_frame gets false, false and true, so only the newest reaches the
    // canvas. A program that ends partway leaves the rest unrun.
    for (int due = pacer_->take_due_frames(now); due > 0 && !program_->has_ended(); --due) {
      run_frame(due == 1);
    }
  } catch (const PlatformError& error) {
    end_program();
    report_fatal_error(error.what());
    return false;
  }

  if (program_->has_ended()) {
    end_program();
    page_show_end();
    return false;
  }
  // Comes after the frames, so a game that fails or ends in its first refresh never appears.
  if (first) page_show_game();
  return true;
}

void WebHost::run_frame(bool shown) {
  program_->run_frame();
  if (program_->has_ended()) return;
  input_.follow_typing(program_->picture().typing_at);
  if (!renderer_) return;
  // fit_canvas may wipe the canvas, so it is called just for a frame that is about to fill it
  // again.
  if (shown) {
    renderer_->draw(program_->picture(), window_.fit_canvas());
  } else {
    renderer_->paint_targets(program_->picture());
  }
}

void WebHost::end_program() {
  // Leaving the page and a later refresh can both get here, so a program that has already ended is
  // not told to quit again.
  if (!program_->has_ended()) program_->quit();
  audio_.play_music({});
  input_.stop();
}

void report_fatal_error(const char* text) { page_show_failure(text); }

}  // namespace radidode::web
