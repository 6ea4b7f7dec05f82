#pragma once

#include <string_view>

#include "core/overlay.h"
#include "engine/host.h"

namespace radidode {

/// The garden is laid out for a window lying on its side. In a narrow upright one its words would
/// be too small to read and its buttons to hit, so the game asks for the phone to be turned.
bool wants_turning(const Platform& platform, Vec2 window);

/// What the prompt asks: a phone or a tablet is turned in the hand, but a desktop browser's
/// window can only be made wider.
std::string_view turn_prompt_words(const Platform& platform);

/// Over everything, and holding every press. A tap asks a browser for full screen, which it then
/// keeps on its side where it can.
class TurnPrompt : public OverlayEntity {
 public:
  TurnPrompt() : OverlayEntity(Overlay::turn_prompt) {}

 private:
  void step() override { ++age_; }
  void draw_gui(DrawList& out) override;

  /// From 0 to 1 and back, with pauses between: how far the picture has turned or stretched.
  double swing() const;

  int age_ = 0;  ///< Frames.
};

/// Opens the prompt while the window wants turning, and closes it once it no longer does.
void follow_the_turn(Game& game);

}  // namespace radidode
