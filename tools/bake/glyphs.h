#pragma once

#include <filesystem>
#include <map>

#include "bake/image.h"
#include "engine/atlas.h"

namespace radidode::bake {

struct RenderedTypeface {
  Typeface typeface;                 ///< All but the page and the texture coordinates.
  std::map<char32_t, Image> fields;  ///< The distance field of each glyph that is not blank.
};

RenderedTypeface render_typeface(const std::filesystem::path& font_file);

}  // namespace radidode::bake
