#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/atlas.h"

namespace radidode::bake {

/// One row of assets/sprites.txt.
struct SpriteRow {
  std::string family;
  std::string page;
  std::string name;
  int number = 0;
  SpriteInfo info;      ///< All but the frames and the mask.
  std::string picture;  ///< The row whose picture it shows; empty if it is never drawn.

  bool has_own_picture() const { return picture == name; }
};

/// Throws an Error for the first row that is wrong.
std::vector<SpriteRow> parse_sprite_table(std::string_view text);

}  // namespace radidode::bake
