#pragma once

#include <gtest/gtest.h>

#include "support/playthrough.h"

namespace radidode {

/// A test prepares the save, the options and the settings, and then enters the garden.
class GardenFixture : public testing::Test {
 protected:
  /// Its id is its place in the garden, counted from 1.
  Row<VazudRecord>& add_creature(std::string name) {
    Row<VazudRecord>& row = save.garden.creatures.emplace_back();
    row.name = std::move(name);
    row.vnumber = static_cast<double>(save.garden.creatures.size());
    return row;
  }

  void enter_garden() { play = std::make_unique<Playthrough>(save, options, settings); }

  /// The centre of the last text that reads exactly so, or a point outside the window.
  Vec2 where(std::string_view text) const {
    Vec2 found{-1, -1};
    for (const ShownText& shown : play->texts()) {
      if (shown.text == text) found = shown.centre;
    }
    return found;
  }

  SaveData save = quiet_save();
  Options options = seasoned_options(View::flat);
  HeadlessSettings settings;
  std::unique_ptr<Playthrough> play;
};

}  // namespace radidode
