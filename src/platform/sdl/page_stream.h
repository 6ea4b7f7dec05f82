#pragma once

#include "platform/common/assets.h"
#include "platform/gl/object.h"

namespace radidode::sdl {

/// Decodes a page into its texture a few rows at a time. A whole page takes tens of megabytes, and
/// getting those from the system takes longer than the decoding. Throws PlatformError.
gl::Texture stream_page(const Assets& assets, const AtlasPage& page);

}  // namespace radidode::sdl
