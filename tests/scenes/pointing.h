#pragma once

#include <list>
#include <ostream>
#include <vector>

#include "store/store_game.h"

namespace radidode {

enum class Pointer { mouse, finger };

/// One window, one view and one way of pointing.
struct Screen {
  View view;
  Pixels display;
  Pointer pointer;
};

inline std::ostream& operator<<(std::ostream& out, const Screen& screen) {
  return out << (screen.view == View::flat ? "2D " : "3D ") << screen.display.x << "x"
             << screen.display.y << (screen.pointer == Pointer::mouse ? " mouse" : " finger");
}

/// A garden entered in that setup; a finger only moves the pointer while it touches.
class PointingGame : public StoreGame {
 protected:
  /// Until the stats panel has slid out of the way.
  static constexpr int kPanelsAway = 60;

  void enter(const Screen& screen, std::initializer_list<Hint> unseen = {}) {
    screen_ = screen;
    options = seasoned_options(screen.view);
    for (const Hint hint : unseen) options.shown(hint) = false;
    settings.display = screen.display;
    enter_garden();
    play->wait(kPanelsAway);
  }

  /// The point of the ground that shows nearest that share of the window's width and height.
  Vec2 ground_showing_at(Vec2 share) {
    const Vec2 target = share * Vec2(screen_.display);
    Vec2 best{};
    double nearest = 1e9;
    for (double x = -1440; x <= 2400; x += 8) {
      for (double y = -270; y <= 1080; y += 8) {
        const double gap = distance_between(play->pixel_of({x, y}), target);
        if (gap < nearest) {
          nearest = gap;
          best = {x, y};
        }
      }
    }
    return best;
  }

  /// Puts it there, sitting still for as long as any test lasts.
  void seat(Deze& creature, Vec2 ground_point) {
    creature.move_to(ground_point);
    creature.start_action(spr_sit, 1e6);
    play->wait(2);
  }

  void press_at(Vec2 point) {
    if (screen_.pointer == Pointer::mouse) return play->tap(point);
    play->touch(0, point);
    play->wait(4);
    play->lift(0);
    play->wait(1);
  }

  void double_press_at(Vec2 point) {
    press_at(point);
    press_at(point);
  }

  /// A mouse glides there first, over whatever lies between.
  void reach_and_press(Vec2 point) {
    if (screen_.pointer == Pointer::mouse) play->glide(point, 20);
    press_at(point);
  }

  /// The last text of the last frame that reads so. It stays valid for the whole test.
  const ShownText* shown(std::string_view text) const {
    const ShownText* found = nullptr;
    for (const ShownText& each : frames_read_.emplace_back(play->texts())) {
      if (each.text == text) found = &each;
    }
    return found;
  }

  Rect window() const { return Rect::at({}, Vec2(screen_.display)); }

  Screen screen_{};

 private:
  mutable std::list<std::vector<ShownText>> frames_read_;
};

inline Rect box_of(const ShownText& text) { return Rect::around(text.centre, text.size); }

}  // namespace radidode
