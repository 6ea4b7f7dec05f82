/*
 * Tracks one swap from pick to finish: holding the pointer on a ball picks it, dragging on to a
 * neighbour completes the pair, and the balls report their moves until settle() clears everything.
 */
#include "minigames/slide/swap.h"

#include "minigames/slide/ball.h"
#include "minigames/slide/matches.h"

namespace radidode {

const Minigame4_Ball* Swap::partner_of(const Minigame4_Ball& ball) const {
  if (is_picked(ball)) return touched_second.get();
  return touched_second.get() == &ball ? touched_first.get() : nullptr;
}

// A pending swap ignores the pointer. Reaching a ball that is no neighbour drops the pick, so the
// next held frame can pick that ball instead.
void Swap::pointer_held_on(Minigame4_Ball& ball) {
  if (is_picked(ball) || is_pending()) return;
  if (!touched_first) {
    touched_first = ball;
  } else if (are_neighbours(touched_first->spot(), ball.spot())) {
    touched_second = ball;
  } else {
    *this = {};
  }
}

void Swap::pointer_released_on(const Minigame4_Ball& ball) {
  if (is_picked(ball)) touched_first = {};
}

void Swap::has_moved(const Minigame4_Ball& ball) {
  if (is_picked(ball)) touched_first_moved = true;
  if (touched_second.get() == &ball) touched_second_moved = true;
}

void Swap::settle() {
  if (!touched_first || (touched_first_moved && touched_second_moved)) *this = {};
}

}  // namespace radidode
