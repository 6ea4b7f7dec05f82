#pragma once

#include <array>

#include "engine/draw_list.h"
#include "engine/input.h"

namespace radidode {

/// The pointer's last places in the window, and the streak that a drag draws through them.
class PointerTrail {
 public:
  /// Once a frame.
  void advance_and_draw(const Input& input, DrawList& out);

  /// 0 is the latest draw.
  Vec2 frames_ago(int frames) const { return history_.at(frames); }

 private:
  std::array<Vec2, 6> history_{};
  int v_m_time3 = 0;  ///< Frames that a button has been held, up to 10.
};

}  // namespace radidode
