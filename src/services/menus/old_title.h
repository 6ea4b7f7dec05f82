#pragma once

#include <string_view>

#include "core/game_entity.h"
#include "core/ui/pulse.h"

namespace radidode {

/// The first title screen, from before the game opened in the garden. Its two buttons are bands
/// as wide as the scene.
class Main_Menu : public GameEntity {
  void create() override;
  void pointer_events() override;
  void step() override;
  void draw(DrawList& out) override;

  bool pointer_in_top_band() const;
  bool pointer_in_bottom_band(double end) const;

  void draw_backdrop(DrawList& out) const;
  void draw_bar(DrawList& out, Vec2 at, std::string_view text, double text_y, bool lit) const;

  int menutr = 0;     ///< The slot of the quip on show.
  double spin = 0;    ///< The sun's angle.
  double yscale = 1;  ///< A hundredth of the view's height, until the arrow keys change it.
  bool mm1 = false;   ///< The pointer is over the top band.
  bool mm4 = false;   ///< The pointer is over the bottom band.
  Pulse quip_bob_{.value = 0, .low = -1.5, .high = 1.5, .rise = 0.05};
};

}  // namespace radidode
