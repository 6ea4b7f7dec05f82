#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/save/save_data.h"
#include "playtest/driver.h"

namespace radidode {

/// One screen of the game, and the way to it from the title menu of a returning player.
struct Screen {
  std::string name;
  std::function<void(Driver&)> reach;
  /// Its row of buttons scrolls sideways, so buttons and names may pass the side edges.
  bool scrolls_sideways = false;
  /// A first-time hint that the way there brings up, unseen before it; every page is judged.
  std::optional<Hint> hint;
  /// Pages that the way there brings up, each of them judged.
  bool paged = false;
};

const std::vector<Screen>& every_screen();

/// A returning player with three creatures on the lawn, the first selected and winged.
SaveData sweep_save();
/// With every hint seen but the screen's own.
Options sweep_options(bool solid_view, const Screen& screen);

}  // namespace radidode
