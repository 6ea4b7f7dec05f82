#include <cstdlib>

#include "core/game.h"
#include "platform/common/platform_error.h"
#include "platform/sdl/desktop_host.h"
#include "scenes/scenes.h"

int main() {
  using namespace radidode;
  constexpr const char* kTitle = "Radidode";
  constexpr Pixels kFirstWindowSize{960, 540};
  // The smallest of the settings' sizes: below it the screens no longer hold their words.
  constexpr Pixels kSmallestWindow{800, 480};

  try {
    sdl::DesktopHost host(Assets::installed(), kTitle, kFirstWindowSize, kSmallestWindow);
    Scenes scenes;
    Game game(host, scenes);
    host.run(game);
    return EXIT_SUCCESS;
  } catch (const PlatformError& error) {
    sdl::report_fatal_error(kTitle, error.what());
    return EXIT_FAILURE;
  }
}
