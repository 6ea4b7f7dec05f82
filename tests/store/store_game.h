#pragma once

#include <gmock/gmock.h>

#include "core/hand/hand.h"
#include "core/save/save_format.h"
#include "creatures/deze.h"
#include "garden/goods/fruit.h"
#include "support/garden_fixture.h"

namespace radidode {

/// A returning player's garden, with one selected creature called Pip.
class StoreGame : public GardenFixture {
 protected:
  static constexpr int kSlide = 15;  ///< Frames in which a side panel has come or gone.
  static constexpr Vec2 kOnPanel{80, 300};
  static constexpr Vec2 kStatsButton{928, 32};

  StoreGame() {
    save.backpack = {};
    save.progress.originalbushescreated = true;
    Row<VazudRecord>& pip = add_creature("Pip");
    pip.x = 620;
    pip.y = 300;
    pip.selected = true;
  }

  /// Clicks and waits for the panels to settle.
  void use(std::string_view label) {
    play->click(label);
    play->wait(kSlide);
  }

  /// Picks the thing up, takes it to that point of the window and lets go.
  void carry(const Entity& thing, Vec2 to) {
    play->hold(play->window_position(thing), 20);
    play->glide(to, 20);
    play->wait(5);
    play->release();
    play->wait(2);
  }

  SaveData quit_and_read() {
    play->quit();
    return read_save(play->files.contents.at("savefile.ini"), {}).content;
  }

  template <class T>
  T* named(std::string_view name) {
    return play->world().find<T>([name](const T& each) { return each.name == name; });
  }
  Deze& pip() { return *named<Deze>("Pip"); }
  GameState& state() { return play->state(); }
  const Backpack& backpack() { return hand_of(play->game()).backpack(); }
};

}  // namespace radidode
