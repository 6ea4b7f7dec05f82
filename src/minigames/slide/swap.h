#pragma once

#include "engine/entity.h"

namespace radidode {

class Minigame4_Ball;

/// The ball that the pointer has picked, and the neighbour it is changing places with.
class Swap {
 public:
  bool is_picked(const Minigame4_Ball& ball) const { return touched_first.get() == &ball; }
  /// Nothing falls meanwhile.
  bool is_pending() const { return static_cast<bool>(touched_second); }
  /// Null unless the ball is one of a whole pair.
  const Minigame4_Ball* partner_of(const Minigame4_Ball& ball) const;

  void pointer_held_on(Minigame4_Ball& ball);
  void pointer_released_on(const Minigame4_Ball& ball);
  void has_moved(const Minigame4_Ball& ball);
  /// Once a frame: lets go of a pair that has changed places, or has lost its first ball.
  void settle();

 private:
  Handle<Minigame4_Ball> touched_first;
  Handle<Minigame4_Ball> touched_second;
  bool touched_first_moved = false;
  bool touched_second_moved = false;
};

}  // namespace radidode
