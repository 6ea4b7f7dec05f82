#pragma once

#include <gmock/gmock.h>

#include "core/hand/hand.h"
#include "core/save/save_format.h"
#include "creatures/deze.h"
#include "creatures/egg.h"
#include "playtest/driver.h"

namespace radidode {

/// The real garden, started from `save`, with no menu, hint or visitor in the way.
class CreatureGarden : public testing::Test {
 protected:
  static constexpr Vec2 kOpenLawn{420, 260};

  Row<VazudRecord>& add_creature(Vec2 at = kOpenLawn) {
    Row<VazudRecord>& row = save.garden.creatures.emplace_back();
    row.x = at.x;
    row.y = at.y;
    row.vnumber = static_cast<double>(save.garden.creatures.size());
    return row;
  }

  void start(bool in_3d = false) {
    Options options{.use_3d = in_3d, .show_particles = true, .intro_shown = true};
    options.tutorial_shown.fill(true);
    save.progress.playerName = "Robin";
    files.contents["options.ini"] = write_options(options);
    files.contents["savefile.ini"] = write_save(save);
    play.emplace(files, HeadlessSettings{.clock = kNow});
    play->game().close(Overlay::main_menu);
    play->wait(6);
  }

  World& world() { return play->world(); }
  /// By its row in `save`, from 1.
  Deze& creature(int number = 1) {
    return *world().find<Deze>([number](const Deze& each) { return each.vnumber == number; });
  }
  /// Keeps it from wandering off while the pointer works on it.
  Deze& settled(int number = 1) {
    creature(number).start_action(spr_sit, 18'000);
    return creature(number);
  }

  static constexpr LocalTime kNow{.year = 2027, .month = 3, .day = 8, .hour = 20};

  SaveData save;
  MemoryFiles files;
  std::optional<Driver> play;
};

}  // namespace radidode
