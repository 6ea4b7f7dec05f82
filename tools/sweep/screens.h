#pragma once

#include <functional>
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
};

const std::vector<Screen>& every_screen();

/// A returning player with three creatures on the lawn, the first selected and winged.
SaveData sweep_save();
Options sweep_options(bool solid_view);

}  // namespace radidode
