#pragma once

#include "creatures/deze.h"
#include "services/bulletin/bulletin.h"
#include "support/garden_fixture.h"

namespace radidode {

/// A player who has seen every hint and stands in the flat garden.
class GardenVisit : public GardenFixture {
 protected:
  void arrive(const LocalTime& clock = {2027, 3, 9, 10}) {
    settings.clock = clock;
    enter_garden();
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

  Bulletin* bulletin() const { return play->world().first<Bulletin>(); }
  Deze& first_creature() const { return *play->world().first<Deze>(); }
};

}  // namespace radidode
