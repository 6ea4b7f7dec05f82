#pragma once

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/save/save_data.h"

namespace radidode {

/// Creates the thing that a row of the save describes.
template <class Thing, class Record>
Thing& restore(Game& game, const Row<Record>& row) {
  auto& thing = game.world.spawn<Thing>(game.random_lawn_point());
  static_cast<Record&>(thing) = row;
  row.apply_to(thing);
  if constexpr (requires { thing.in_inventory; }) thing.in_inventory = row.in_inventory;
  return thing;
}

/// Visits the rows in the order in which the garden is rebuilt.
template <class Record>
void from_last_row(const std::vector<Row<Record>>& rows, auto visit) {
  std::for_each(rows.rbegin(), rows.rend(), visit);
}

template <class Thing, class Record>
void restore_all(Game& game, const std::vector<Row<Record>>& rows) {
  from_last_row(rows, [&game](const Row<Record>& row) { restore<Thing>(game, row); });
}

}  // namespace radidode
