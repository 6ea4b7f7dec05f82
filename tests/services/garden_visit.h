#pragma once

#include <gtest/gtest.h>

#include "creatures/deze.h"
#include "services/bulletin/bulletin.h"
#include "support/playthrough.h"

namespace radidode {

/// A player who has seen every hint and stands in the flat garden.
class GardenVisit : public testing::Test {
 protected:
  SaveData save = quiet_save();
  Options options = seasoned_options(View::flat);
  std::unique_ptr<Playthrough> play;

  /// Its id is its place in the garden, counted from 1.
  VazudRecord& add_creature(std::string name) {
    auto& row = save.garden.creatures.emplace_back();
    row.name = std::move(name);
    row.vnumber = static_cast<double>(save.garden.creatures.size());
    return row;
  }

  void arrive(const LocalTime& clock = {2027, 3, 9, 10}) {
    play = std::make_unique<Playthrough>(save, options, HeadlessSettings{.clock = clock});
  }

  void open(BulletinMode mode) const {
    open_bulletin(play->game(), mode);
    play->wait(Bulletin::kMenuDelay + 1);
  }

  /// Taps each in turn, waiting out the menu delay.
  void choose(std::initializer_list<std::string_view> texts) const {
    for (const std::string_view text : texts) {
      play->click(text);
      play->wait(Bulletin::kMenuDelay);
    }
  }

  Vec2 where(std::string_view text) const {
    Vec2 found{-1, -1};
    for (const ShownText& shown : play->texts()) {
      if (shown.text == text) found = shown.centre;
    }
    return found;
  }

  Bulletin* bulletin() const { return play->world().first<Bulletin>(); }
  Deze& first_creature() const { return *play->world().first<Deze>(); }
};

}  // namespace radidode
