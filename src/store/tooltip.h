#pragma once

#include <string_view>

#include "engine/draw_list.h"

namespace radidode {

struct Tooltip {
  std::string_view name;
  std::string_view lore;
  int rarity = 0;
};

/// Well to the right of the pointer, where no finger hides it.
void draw_tooltip(DrawList& out, const Tooltip& tooltip, Vec2 pointer);

}  // namespace radidode
