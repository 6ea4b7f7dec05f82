#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/atlas.h"

namespace radidode {

/// The text of atlas.txt, which the build writes beside the pages.
std::string write_atlas(const Atlas& atlas);

/// Nothing if the text is damaged, cut short or of another version.
std::optional<Atlas> read_atlas(std::string_view text);

}  // namespace radidode
