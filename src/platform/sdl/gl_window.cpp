/*
 * Starts SDL's video and opens a hidden window with an OpenGL ES 3 context, or throws with the
 * reason. The order is fixed: hints come before the subsystem starts, context attributes before
 * the window is made, and the window before its context.
 */
#include "platform/sdl/gl_window.h"

#include <string>
#include <string_view>

#include "platform/common/platform_error.h"

namespace radidode::sdl {
namespace {

constexpr const char* kOffScreenDriver = "offscreen";

/// With no desktop to be found, SDL quietly settles for windows that nobody can see.
bool fell_back_to_off_screen() {
  // The hint also reflects the environment, so an off-screen driver that somebody asked for is no
  // fallback and is accepted.
  return std::string_view(SDL_GetCurrentVideoDriver()) == kOffScreenDriver &&
         SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

void start_video(GlWindow::Where where) {
  if (where == GlWindow::Where::off_screen) {
    // This priority beats even a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
    // Signals such as an interrupt keep their usual effect instead of arriving as SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw PlatformError(std::string("The game cannot open a window: ") + SDL_GetError());
  }
  if (fell_back_to_off_screen()) {
    throw PlatformError("The game cannot open a window: there is no desktop to show it on.");
  }
}

}  // namespace

GlWindow::GlWindow(Where where, const char* title, Pixels size) {
  start_video(where);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  // The driver stays until the process ends: unloading it strands memory that leak checks report.
  SDL_GL_LoadLibrary(nullptr);
  window_.reset(SDL_CreateWindow(
      title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // Without a window no context is tried, so the one check below covers both failures and SDL's
  // message is still that of the first.
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) {
    throw PlatformError(std::string("The game needs OpenGL ES 3, which is not available: ") +
                        SDL_GetError());
  }
}

}  // namespace radidode::sdl
