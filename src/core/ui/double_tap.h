#pragma once

#include "core/overlay.h"

namespace radidode {

/// A thing that a double tap opens. Of all that one double tap reaches, the one drawn on top
/// where the pointer is answers it, or, where none is drawn there, the one nearest the pointer.
/// The thing derives from this, passing itself.
class DoubleTappable {
 public:
  /// Whether this frame's double tap, at the pointer, would reach it.
  virtual bool answers_double_tap() const = 0;
  /// Besides those that hold back the whole world, the overlays under which a double tap opens
  /// nothing of it.
  virtual Overlays held_back_by() const { return {}; }
  /// Where its picture shows in the view, as it is drawn.
  virtual Rect drawn_box() const { return entity_.screen_box(); }
  GameEntity& tapped_entity() const { return entity_; }

  /// Whether this frame's double tap is meant for it.
  bool is_double_tap_target() const;

 protected:
  explicit DoubleTappable(GameEntity& entity) : entity_(entity) {}
  virtual ~DoubleTappable() = default;

 private:
  GameEntity& entity_;
};

/// Chooses the one thing that this frame's double tap is for; the hand asks once a frame.
void choose_double_tap_target(Game& game);

}  // namespace radidode
