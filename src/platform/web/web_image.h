#pragma once

#include <filesystem>
#include <optional>

#include "platform/common/image.h"

namespace radidode::web {

/// The pixels of a picture that the page has loaded, in any format that the browser knows. Needs
/// the WebGL context, and changes which texture and framebuffer are bound.
std::optional<Image> read_decoded_image(const std::filesystem::path& file);

}  // namespace radidode::web
