#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/frames.h"
#include "bake/glyphs.h"
#include "bake/sprite_table.h"

namespace radidode::bake {

/// The frames of each row that has its own picture, by the row's name.
using Pictures = std::map<std::string, std::vector<TrimmedFrame>>;

struct BakedAtlas {
  Atlas index;
  std::vector<Image> pages;
  std::vector<std::string> notices;
};

BakedAtlas build_atlas(const std::vector<SpriteRow>& rows, const Pictures& pictures,
                       const RenderedTypeface& letters);

}  // namespace radidode::bake
