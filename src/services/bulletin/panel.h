#pragma once

#include <string_view>

#include "core/game.h"
#include "services/bulletin/bulletin.h"

namespace radidode {

/// A place in the grid of four by three buttons below the speech box, counted from 0.
struct Cell {
  double column = 0;
  double row = 0;
};

inline constexpr double kRightColumn = 3;
inline constexpr Cell kBackCell{0, 2};

/// Whether a button waits out the menu delay.
enum class Delay { menu, none };

/// What a board draws with and asks of, for one frame.
class Panel {
 public:
  Panel(Bulletin& owner, DrawList& list);

  Bulletin& bulletin;
  Game& game;
  GameState& state;
  DrawList& out;
  /// Follows the window's width, unless the window is too low for three rows of buttons.
  const double scale;

  void draw_frame(std::string_view title);
  Vec2 place(Cell cell) const;

  /// In the speech box at the top, centred on that share of the window's width.
  void say(std::string_view line, double across = 0.5);
  void say_at(Vec2 centre, std::string_view line);
  /// The board's illustration.
  void pin_poster(Cell cell, double size = 1);

  /// Both draw a button and answer whether it was tapped.
  bool button(Cell cell, std::string_view text, Delay delay = Delay::menu);
  bool button_at(Vec2 centre, std::string_view text, Delay delay = Delay::menu);

  /// The first page of a visitor's board. Answers whether the service was chosen.
  bool greet(std::string_view greeting, std::string_view service);

  void start_delay() { bulletin.menutimer = Bulletin::kMenuDelay; }
  /// Goes to another page, whose buttons wait out the delay.
  template <class Page>
  void turn(Page& menu, Page next) {
    menu = next;
    start_delay();
  }
  void close() { bulletin.destroy(); }
};

}  // namespace radidode
