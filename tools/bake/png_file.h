#pragma once

#include <filesystem>
#include <optional>

#include "bake/image.h"

namespace radidode::bake {

std::optional<Image> read_png(const std::filesystem::path& file);

/// Leaves the file alone if it holds that image already: compressing is the slow step of a bake.
void update_png(const std::filesystem::path& file, const Image& image);

}  // namespace radidode::bake
