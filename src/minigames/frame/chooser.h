#pragma once

#include <string_view>

#include "core/game_entity.h"

namespace radidode {

/// The icon in the garden's bottom right corner, which opens and closes the chooser.
class GameRoom : public GameEntity {
 public:
  /// Where the icon shows, in window pixels.
  Rect icon_box() const;

 private:
  void step() override;
  void draw_gui(DrawList& out) override;

  void draw_icon(DrawList& out);
  void toggle_chooser();
};

/// The chooser: one button for each minigame, sliding out of the corner along two edges.
class GameSelect : public GameEntity {
 public:
  /// Where the button of that minigame is now, in window pixels.
  Vec2 place_of(Scene minigame) const;

 private:
  void create() override;
  void draw_gui(DrawList& out) override;

  double button_scale() const { return state().fit_scale() / 3; }
  void choose(Scene minigame);
  void draw_error(DrawList& out);

  double slid_out_ = 0;  ///< Ends a little above 1.
  std::string_view errormessage;
  int errormessagetime = 0;  ///< Frames for which it still shows.
};

}  // namespace radidode
