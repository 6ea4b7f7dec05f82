#pragma once

#include "core/game_entity.h"

namespace radidode {

/// A thing that a double tap opens. Of all that one double tap reaches, only the one nearest the
/// pointer answers it. The thing derives from this, passing itself.
class DoubleTappable {
 public:
  /// Whether this frame's double tap, at the pointer, would reach it.
  virtual bool answers_double_tap() const = 0;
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
