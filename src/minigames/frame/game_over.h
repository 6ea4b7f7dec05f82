#pragma once

#include "minigames/frame/frame_overlay.h"

namespace radidode {

/// The end of an arcade game. Both of its buttons end the scene, and that banks the score.
class Minigame_finished : public FrameOverlay {
 public:
  Minigame_finished() : FrameOverlay(Overlay::game_over) {}

 private:
  void draw_gui(DrawList& out) override;
};

}  // namespace radidode
