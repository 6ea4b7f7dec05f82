#pragma once

#include <array>

#include "engine/geometry.h"

namespace radidode {

class Game;

/// Zooms and pans the 2D view.
class ViewControl {
 public:
  void step(Game& game);
  /// Drifts the view, or the 3D camera, toward the pointer while the hand carries something.
  static void carry_scroll(Game& game);

 private:
  void zoom(Game& game);
  void drag(Game& game, bool was_dragging);

  double mouse_xspeed = 0;  ///< The view's glide.
  double mouse_yspeed = 0;
  Vec2 drag_start_{};      ///< The pointer in the window, one frame ago.
  bool dragging_ = false;  ///< In the last frame the view went with the pointer.
  /// How far a drag moved the view in each of its last frames, the latest last. They outnumber
  /// the frames that a slow machine runs on one reading of the input.
  std::array<Vec2, 6> recent_pulls_{};
  double pinch_span_ = 0;  ///< Between the two fingers, when both were last down.
};

}  // namespace radidode
