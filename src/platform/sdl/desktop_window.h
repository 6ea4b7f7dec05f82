#pragma once

#include <string>

#include "engine/host.h"
#include "platform/common/assets.h"
#include "platform/sdl/gl_window.h"

namespace radidode::sdl {

class DesktopWindow final : public Window {
 public:
  /// It stays hidden until `show`, so that the player never sees it settle on a size.
  DesktopWindow(const Assets& assets, const std::string& title, Pixels size);

  Pixels size() const override;
  void resize(Pixels size) override;
  Pixels position() const override;
  Pixels display_size() const override;
  bool is_full_screen() const override;
  void set_full_screen(bool full) override;
  void show_message(std::string_view text) override;
  bool ask_question(std::string_view text) override;

  void show() { SDL_ShowWindow(handle()); }
  bool is_visible() const;
  /// In the display's own pixels.
  Pixels drawable_size() const;
  void present() { SDL_GL_SwapWindow(handle()); }

 private:
  SDL_Window* handle() const { return window_.handle(); }
  void set_icon(Image icon);
  /// Where the window's inside may lie: the display, less panels and the window's own frame.
  SDL_Rect usable_area() const;

  GlWindow window_;
};

/// Tells the player why the program cannot go on. Needs no window.
void report_fatal_error(const char* title, const char* text);

}  // namespace radidode::sdl
