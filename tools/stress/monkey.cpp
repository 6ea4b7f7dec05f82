/*
 * Plays the game at random through a Driver. act() draws one habit by weight, carries it out and
 * then lets some frames pass. Gestures aim with anywhere() or somewhere_tempting() and pause
 * through Monkey::wait, so the callback runs after each frame waited for. All chance comes from
 * one seeded generator, so adding or moving a draw changes the whole play that follows from a
 * seed.
 */
#include "stress/monkey.h"

namespace radidode {

void Monkey::act() {
  struct Habit {
    int weight;
    void (Monkey::*deed)();
  };
  static constexpr std::array<Habit, 11> kHabits{{{140, &Monkey::tap},
                                                  {40, &Monkey::double_tap},
                                                  {50, &Monkey::drag},
                                                  {10, &Monkey::use_fingers},
                                                  {30, &Monkey::hold_a_key},
                                                  {6, &Monkey::turn_wheel},
                                                  {6, &Monkey::type},
                                                  {2, &Monkey::set_clock},
                                                  {2, &Monkey::change_window},
                                                  {3, &Monkey::change_scene},
                                                  {1, &Monkey::restart}}};
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  // The weights add up to 290. A draw of 150 loses 140 for tap, and the 10 left do not outlast
  // double_tap's 40, so it double taps. As the draw is at most the total, the loop stops within
  // the table.
  int draw = random_.whole(1, total);
  const auto* habit = kHabits.begin();
  while ((draw -= habit->weight) > 0) ++habit;

  // An earlier deed may have ended the game, and the next one needs it running.
  if (driver_.has_ended()) driver_.restart();
  (this->*habit->deed)();
  wait(random_.one_of({1, 5, 20, 20, 40}));
}

void Monkey::wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    // One frame at a time, or the callback would miss those in between.
    driver_.wait(1);
    after_frame_();
  }
}

Vec2 Monkey::anywhere() {
  // The grown area lets some points fall just outside the window.
  return random_.point_in(Rect::at({}, driver_.host().window().size()).grown(20));
}

Vec2 Monkey::somewhere_tempting() {
  const std::vector<ShownText> texts = driver_.texts();
  for (const ShownText& each : texts) {
    // Or most visits to a minigame would end at its start screen.
    if (each.text == "Start Game!" && !random_.one_in(4)) return each.centre;
  }
  if (!texts.empty() && random_.one_in(2)) return random_.pick(texts).centre;

  // These pointers are used before another frame runs, while the entities are still there.
  std::vector<const Entity*> things;
  for (const Entity& thing : driver_.world().all<Entity>()) {
    if (thing.sprite != kNoSprite) things.push_back(&thing);
  }
  if (things.empty() || random_.one_in(3)) return anywhere();
  return driver_.window_position(*random_.pick(things));
}

// The frames between the steps let the game see the move before the press. A hold of 0 frames puts
// press and release into the same frame.
void Monkey::tap_at(Vec2 point) {
  driver_.move(point);
  wait(1);
  driver_.press();
  wait(random_.whole(0, 5));
  driver_.release();
  wait(1);
}

void Monkey::double_tap() {
  // Picked once, as a second pick could land elsewhere.
  const Vec2 point = somewhere_tempting();
  tap_at(point);
  tap_at(point);
}

void Monkey::drag() {
  using enum MouseButton;
  const MouseButton button = random_.one_of({left, left, left, left, right, middle});
  const Vec2 from = somewhere_tempting();
  const Vec2 to = somewhere_tempting();
  driver_.move(from);
  wait(2);
  driver_.press(button);
  wait(random_.one_of({1, 20}));
  const int frames = random_.whole(1, 25);
  for (int i = 1; i <= frames; ++i) {
    // 1.0 keeps the division from being a whole-number one, which would give 0 until the last
    // step. With 4 frames the pointer stands at a quarter, half, three quarters and the end.
    driver_.move(from + (to - from) * (1.0 * i / frames));
    wait(1);
  }
  driver_.release(button);
}

void Monkey::use_fingers() {
  const int fingers = random_.whole(2, kTouchPoints);
  for (int moves = random_.whole(1, 15); moves > 0; --moves) {
    for (int finger = 0; finger < fingers; ++finger) driver_.touch(finger, anywhere());
    wait(1);
  }
  // Every finger is lifted, so none stays down into the next deed.
  for (int finger = 0; finger < fingers; ++finger) driver_.lift(finger);
}

void Monkey::hold_a_key() {
  using enum Key;
  const Key key = random_.one_of({a, d, s, w, left, right,  up,    down,  m,      m,        o,
                                  p, r, l, x, y,    digit3, enter, enter, escape, backspace});
  const Key modifier = random_.one_of({other, other, other, shift, alt});
  // Set before the key goes down, so that the answer is there if the key asks for one.
  if (key == r || key == l) driver_.answer(random_.one_in(2));
  for (const Key each : {modifier, key}) driver_.key_down(each);
  wait(random_.whole(1, 40));
  for (const Key each : {modifier, key}) driver_.key_up(each);
}

void Monkey::turn_wheel() {
  const int notch = random_.one_of({-1, 1});
  for (int turns = random_.whole(1, 40); turns > 0; --turns) {
    driver_.wheel(notch);
    wait(1);
  }
}

// Among these are quotes, a backslash and '=', which a save has to bring back unchanged, and \xff,
// which is not valid UTF-8.
void Monkey::type() { driver_.type(random_.one_of({"Goo", "#", "\"\\;=[", "π€\xff", " ", "\n"})); }

void Monkey::set_clock() {
  constexpr double kDay = 86'400;
  if (keeps_the_day_) {
    LocalTime time = driver_.host().now().local();
    time.hour = random_.whole(0, 18);  // Long before midnight, which would end the day.
    time.minute = random_.whole(0, 59);
    return driver_.host().set_clock(DateTime::from_local(time));
  }
  // Time can also run backwards: a leap of a day lands between 12 hours back and 24 hours ahead.
  const double leap = random_.one_of({kDay / 24, kDay, 9 * kDay, 400 * kDay});
  driver_.host().set_clock(driver_.host().now().plus_seconds(random_.between(-leap / 2, leap)));
}

void Monkey::change_window() {
  driver_.host().send(FocusLost{});
  driver_.host().window().resize_by_player(
      random_.one_of<Pixels>({{960, 540}, {1920, 1080}, {800, 480}, {400, 900}, {1, 1}}));
}

void Monkey::change_scene() {
  // Scenes declared after this one would not be drawn.
  const int last = static_cast<int>(Scene::Race_B_1);
  const int scene = random_.one_in(3) ? 0 : random_.whole(0, last);
  driver_.game().go_to(static_cast<Scene>(scene));
}

void Monkey::restart() {
  // Half the restarts come without a quit before them.
  if (random_.one_in(2)) driver_.quit();
  driver_.restart();
}

}  // namespace radidode
