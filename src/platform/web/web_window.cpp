/*
 * Creates the canvas's WebGL 2 context and keeps two sizes for it: the CSS size that the game
 * sees, and the size in display pixels that the renderer draws at. The dialog boxes release all
 * input before they open, because they block the page until answered.
 */
#include "platform/web/web_window.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <glm/common.hpp>

#include "platform/common/platform_error.h"

extern "C" {
bool window_is_full_screen();
void window_set_full_screen(bool full);
void window_alert(const char* text);
bool window_confirm(const char* text);
}

namespace radidode::web {
namespace {

// Rounds to whole pixels, and turns a canvas without any extent, 0 by 0, into 1 by 1.
Pixels whole_pixels(Vec2 size) { return glm::max(Pixels(glm::round(size)), Pixels{1, 1}); }

}  // namespace

WebWindow::WebWindow(InputListener& input) : input_(input) {
  EmscriptenWebGLContextAttributes wishes;
  emscripten_webgl_init_context_attributes(&wishes);
  wishes.majorVersion = 2;
  wishes.alpha = wishes.depth = wishes.antialias = wishes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &wishes);
  // Emscripten reports a failed creation with a handle of zero or less.
  if (context <= 0) throw PlatformError("The game needs WebGL 2, which is not available.");
  emscripten_webgl_make_context_current(context);
  measure();
}

void WebWindow::measure() {
  Vec2 size{};
  emscripten_get_element_css_size(kCanvas, &size.x, &size.y);
  size_ = whole_pixels(size);
}

Pixels WebWindow::fit_canvas() {
  // At a pixel ratio of 1.5, a page of 1280 by 720 wants a canvas of 1920 by 1080.
  const Pixels wanted = whole_pixels(Vec2(size_) * emscripten_get_device_pixel_ratio());
  // Setting a canvas's size wipes it even when the size is the same, so it is set only on a
  // change.
  if (std::exchange(canvas_size_, wanted) != wanted) {
    emscripten_set_canvas_element_size(kCanvas, wanted.x, wanted.y);
  }
  // A browser may grant less than was asked for.
  Pixels granted{};
  emscripten_webgl_get_drawing_buffer_size(emscripten_webgl_get_current_context(), &granted.x,
                                           &granted.y);
  return granted;
}

bool WebWindow::is_full_screen() const { return window_is_full_screen(); }

void WebWindow::set_full_screen(bool full) { window_set_full_screen(full); }

// A box swallows the release of whatever opened it.

void WebWindow::show_message(std::string_view text) {
  input_.let_go();
  window_alert(std::string(text).c_str());
}

bool WebWindow::ask_question(std::string_view text) {
  input_.let_go();
  return window_confirm(std::string(text).c_str());
}

}  // namespace radidode::web
