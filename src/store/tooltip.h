#pragma once

#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace radidode {

class Game;

struct Tooltip {
  std::string_view name;
  std::string_view lore;
  int rarity = 0;
};

/// Well to the right of the pointer, where no finger hides it, inside the window and off what it
/// must not hide.
void draw_tooltip(const Game& game, DrawList& out, const Tooltip& tooltip, Vec2 pointer,
                  const std::vector<Rect>& keep_off = {});

}  // namespace radidode
