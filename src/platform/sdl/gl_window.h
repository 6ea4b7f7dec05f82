#pragma once

#include <SDL.h>

#include "engine/geometry.h"
#include "platform/sdl/owned.h"

namespace radidode::sdl {

/// A hidden window with an OpenGL ES 3 context, which starts out current.
class GlWindow {
 public:
  enum class Where { on_screen, off_screen };

  /// Throws PlatformError if the machine has none to give.
  GlWindow(Where where, const char* title, Pixels size);

  SDL_Window* handle() const { return window_.get(); }
  void make_current() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace radidode::sdl
