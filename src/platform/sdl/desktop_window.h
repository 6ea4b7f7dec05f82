#pragma once

#include <string>

#include "engine/host.h"
#include "platform/common/assets.h"
#include "platform/sdl/gl_window.h"

namespace radidode::sdl {

class DesktopWindow final : public Window {
 public:
  /// It stays hidden until `show`, so that the player never sees it settle on a size.
  DesktopWindow(const Assets& assets, const std::string& title, Pixels size, Pixels smallest);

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
  struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const Borders&) const = default;
  };

  SDL_Window* handle() const { return window_.handle(); }
  /// The window's frame now; none in full screen or when the desktop does not say.
  Borders borders() const;
  /// The largest inside that the usable area has room for.
  Pixels room() const;
  /// Sizes the window and puts it as near that corner as the usable area lets it.
  void place(Pixels size, Pixels corner_wished);
  void set_icon(Image icon);
  /// Where the window's inside may lie: the display, less panels and the window's own frame.
  SDL_Rect usable_area() const;

  GlWindow window_;
  mutable Borders borders_;  ///< The frame as it was last known.
  struct {
    Pixels corner{};
    Pixels size{1, 1};
  } windowed_;  ///< As it was before full screen.
};

/// Tells the player why the program cannot go on. Needs no window.
void report_fatal_error(const char* title, const char* text);

}  // namespace radidode::sdl
