#pragma once

#include "core/game.h"
#include "core/save/save_data.h"

namespace radidode {

/// Creates the thing that a row of the save describes.
template <class Thing, class Record>
Thing& restore(Game& game, const Row<Record>& row) {
  auto& thing = game.world.spawn<Thing>(game.random_lawn_point());
  static_cast<Record&>(thing) = row;
  row.apply_to(thing);
  return thing;
}

}  // namespace radidode
