#include <string>

#include <emscripten/emscripten.h>
#include <fmt/core.h>

#include "core/game.h"
#include "platform/common/platform_error.h"
#include "platform/web/web_host.h"
#include "scenes/scenes.h"

namespace radidode {
namespace {

struct Application {
  web::WebHost host{"Radidode"};
  Scenes scenes;
  Game game{host, scenes};
};

/// It lives as long as the page, which is well past the end of `main`.
Application& application() {
  static Application only;
  return only;
}

}  // namespace
}  // namespace radidode

/// For tools that read the screen: "X Y TEXT" and a form feed for each text of the last frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* shown_texts() {
  static std::string list;
  list.clear();
  for (const radidode::ShownText& shown : radidode::application().game.picture().texts) {
    list += fmt::format("{} {} {}\f", shown.centre.x, shown.centre.y, shown.text);
  }
  return list.c_str();
}

int main() {
  using namespace radidode;
  try {
    application().host.start(application().game);
  } catch (const PlatformError& error) {
    web::report_fatal_error(error.what());
  }
}
