#pragma once

#include <functional>

#include "playtest/driver.h"

namespace radidode {

/// A player who does anything at all, with a liking for what is on the screen.
class Monkey {
 public:
  /// `after_frame` runs after every frame of the game. One who keeps the day changes the clock only
  /// to another time of the same day.
  Monkey(Driver& driver, std::uint64_t seed, std::function<void()> after_frame,
         bool keeps_the_day = false)
      : driver_(driver),
        random_(seed),
        after_frame_(std::move(after_frame)),
        keeps_the_day_(keeps_the_day) {}

  /// One gesture or mishap, and a pause.
  void act();

 private:
  void wait(int frames);
  Vec2 anywhere();
  Vec2 somewhere_tempting();
  void tap_at(Vec2 point);

  void tap() { tap_at(somewhere_tempting()); }
  void double_tap();
  void drag();
  void use_fingers();
  void hold_a_key();
  void turn_wheel();
  void type();
  void set_clock();
  void change_window();
  void change_scene();
  void restart();

  Driver& driver_;
  Random random_;
  std::function<void()> after_frame_;
  bool keeps_the_day_;
};

}  // namespace radidode
