#pragma once

#include "platform/gl/renderer.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/page_stream.h"

namespace radidode::bench {

inline constexpr Pixels kScreenSize{1280, 720};

/// A window that nobody sees, and the game's renderer on it.
class Screen {
 public:
  /// Returns once the last pixel is drawn.
  void show(const Picture& picture);
  Image capture(const Picture& picture);
  void make_current() const { window_.make_current(); }

 private:
  sdl::GlWindow window_{sdl::GlWindow::Where::off_screen, "", kScreenSize};
  gl::Renderer renderer_{Assets::installed(), sdl::stream_page};
};

}  // namespace radidode::bench
