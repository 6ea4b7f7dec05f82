/*
 * Moves things between the garden and the backpack's rows; a request to take one out waits a frame
 * on a timer, with `next_cue` holding the row meanwhile.
 */
#include "core/game.h"
#include "core/hand/hand.h"
#include "core/hand/holding.h"
#include "core/stage.h"

namespace radidode {

void Hand::take_out(BackpackList list, int row) {
  // The order must match `BackpackList`, whose value is the index here.
  constexpr std::array kTimers{Timer::creature_out, Timer::fruit_out, Timer::item_out};
  next_cue = row;
  set_timer(kTimers.at(static_cast<std::size_t>(list)), 1);
}

void Hand::fold_in() {
  for (Storable& thing : world().all<Storable>()) {
    if (thing.in_inventory) thing.pack_into(backpack_);
  }
}

void Hand::take_out_cued(BackpackList list) {
  const int row = std::exchange(next_cue, 0);
  // Rows count from 1, so row 3 is index 2, and 0 or a row past the end does nothing. The stage
  // gets the row before it is erased.
  const auto take_from = [this, row](auto& rows) {
    if (row < 1 || row > std::ssize(rows)) return;
    game().stage.take_out(game(), rows[row - 1]);
    rows.erase(rows.begin() + (row - 1));
  };
  switch (list) {
    case BackpackList::creatures:
      return take_from(backpack_.vazud_inventory);
    case BackpackList::fruit:
      return take_from(backpack_.fruit_inventory);
    case BackpackList::items:
      return take_from(backpack_.item_inventory);
  }
}

}  // namespace radidode
