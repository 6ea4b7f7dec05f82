#pragma once

#include <gmock/gmock.h>

#include "core/hand/hand.h"
#include "creatures/deze.h"
#include "creatures/egg.h"
#include "support/playthrough.h"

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

  void start(View view = View::flat) {
    Options options = seasoned_options(view);
    options.show_particles = true;
    save.progress.playerName = "Robin";
    play.emplace(save, options, HeadlessSettings{.clock = kNow});
  }

  World& world() { return play->world(); }
  /// By its row in `save`, from 1.
  Deze& creature(int number = 1) {
    return *world().find<Deze>([number](const Deze& each) { return each.vnumber == number; });
  }
  /// Keeps it from wandering off, and from every whim, while the pointer works on it.
  Deze& settled(int number = 1) {
    creature(number).start_action(spr_sit, 18'000);
    creature(number).laziness = 1e9;
    return creature(number);
  }

  static constexpr LocalTime kNow{.year = 2027, .month = 3, .day = 8, .hour = 20};

  SaveData save;
  std::optional<Playthrough> play;
};

}  // namespace radidode
