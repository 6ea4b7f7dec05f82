/*
 * Gives race tests a garden, a way into a race and shortcuts through it. A test calls
 * `open_garden` first, then `enter_race` or the board, and then runs to a frame, to the finish or
 * back home. `race()` and `runner()` look up the live objects on each call and dereference them
 * unchecked, so they need the race scene, while `saved()` reads the save file afresh.
 */
#pragma once

#include <gtest/gtest.h>

#include "art/race.h"
#include "core/save/save_format.h"
#include "minigames/race/ground.h"
#include "minigames/race/player_racer.h"
#include "minigames/race/race_controller.h"
#include "minigames/race/scenery.h"
#include "support/drawn.h"
#include "support/playthrough.h"

namespace radidode {

/// A garden in 2D whose last creature goes to the races.
class RaceDay : public testing::Test {
 protected:
  static constexpr double kRunnerId = 4321.5;
  static constexpr int kEasy = 1, kHard = 3;
  static constexpr int kRunCourse = 1, kSwimCourse = 2, kPowerCourse = 4;

  // The last creature gets the runner's name and id, and the others are idle ones numbered by
  // slot. All share the same points and stamina. Calling it again replaces the whole playthrough.
  void open_garden(double points, double stamina, int creatures = 1) {
    SaveData save = quiet_save();
    for (int slot = 1; slot <= creatures; ++slot) {
      Row<VazudRecord>& row = save.garden.creatures.emplace_back();
      row.name = slot == creatures ? "Dash" : "Idle";
      row.vnumber = slot == creatures ? kRunnerId : slot;
      row.vrunstat = row.vswimstat = row.vflystat = points;
      row.vstaminastat = stamina;
    }
    play.emplace(save);
  }

  void enter_race(int course, int level, double id = kRunnerId) {
    // Assigns only the `HandOff` part of the state, and does so before the scene is entered, so
    // the race finds its runner, course and level there.
    static_cast<HandOff&>(play->state()) = {id, course, level};
    play->enter(Scene::RaceRoom);
    play->game().close(Overlay::pause);
    clear_scenery();
  }

  /// It plays no part in a race, and takes most of a frame's time.
  void clear_scenery() {
    play->world().destroy_all<RaceProp>();
    play->world().destroy_all<MiniGame3_Bg1>();
    play->world().destroy_all<MG3_BG1_W>();
  }

  // Counts from the race's own frame counter, so the target must not lie behind it.
  void run_to_frame(int frame) { play->wait(frame - race().tt); }

  /// Where the player's racer offers it.
  void tap_boost() {
    const Rect button = where_drawn(*play, spr_race_boost);
    ASSERT_GT(button.width(), 0) << "the boost button";
    play->tap(button.centre());
  }

  /// Drawing decides nothing while nobody taps, so long runs go without it.
  void show_race(bool shown) {
    race().visible = shown;
    for (Racer& racer : play->world().all<Racer>()) racer.visible = shown;
  }

  void run_to_finish() {
    show_race(false);
    // The limit of 9000 frames turns a race that doesn't end into a failure. Afterwards one drawn
    // frame brings the result's text back for the tests to read.
    ASSERT_TRUE(play->wait_until([&] { return race().race_over; }, 9000));
    show_race(true);
    play->wait(1);
  }
  void run_home() {
    run_to_finish();
    ASSERT_TRUE(play->wait_until([&] { return play->game().in_garden(); }));
  }

  MiniGame3_Race_Controller& race() { return *play->world().first<MiniGame3_Race_Controller>(); }
  MiniGame3_P_Deze& runner() { return *play->world().first<MiniGame3_P_Deze>(); }
  SaveData saved() { return read_save(play->files.contents["savefile.ini"], {}).content; }

  std::optional<Playthrough> play;
};

}  // namespace radidode
