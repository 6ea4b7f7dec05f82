#pragma once

#include <filesystem>
#include <vector>

#include "bake/sprite_table.h"

namespace radidode::bake {

/// Throws one Error that lists every row without a picture, picture without a row, and viewBox
/// that does not fit its row.
void check_pictures(const std::vector<SpriteRow>& rows, const std::filesystem::path& folder);

}  // namespace radidode::bake
