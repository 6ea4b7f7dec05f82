#pragma once

#include "core/overlay.h"
#include "engine/host.h"

namespace radidode {

/// The garden is laid out for a window lying on its side. In a narrow upright one its words would
/// be too small to read and its buttons to hit, so the game asks for the phone to be turned.
bool wants_turning(const Platform& platform, Vec2 window);

/// Over everything, and holding every press. A tap asks a browser for full screen, which it then
/// keeps on its side where it can.
class TurnPrompt : public OverlayEntity {
 public:
  TurnPrompt() : OverlayEntity(Overlay::turn_prompt) {}

 private:
  void step() override { ++age_; }
  void draw_gui(DrawList& out) override;

  /// Degrees, counterclockwise: the picture turns over and back, with pauses between.
  double turn() const;

  int age_ = 0;  ///< Frames.
};

/// Opens the prompt while the window wants turning, and closes it once it no longer does.
void follow_the_turn(Game& game);

}  // namespace radidode
