#pragma once

#include <string_view>

#include "core/overlay.h"
#include "core/ui/pulse.h"

namespace radidode {

/// What the start and game-over overlays share. Soon after it opens, the arcade game freezes.
class FrameOverlay : public OverlayEntity {
 protected:
  using OverlayEntity::OverlayEntity;

  void create() override;
  void timer_fired(TimerId timer) override;

  /// Dims the game and puts the title, if there is one, in the top left corner.
  void draw_backdrop(DrawList& out, std::string_view title, double title_scale);
  /// Draws a button of the column at the left and answers whether it was clicked.
  bool row_clicked(DrawList& out, int row, std::string_view label) const;
  double swell() const { return swell_.value; }

 private:
  enum class Timer { freeze };

  double header_bottom_ = 0;  ///< The lowest the title reaches, with room beneath; 0 with none.
  Pulse swell_ = kSwellPulse;
  Pulse sway_ = kSwayPulse;
};

}  // namespace radidode
