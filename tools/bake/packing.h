#pragma once

#include <span>
#include <vector>

#include "bake/image.h"

namespace radidode::bake {

inline constexpr int kMaxPageSide = 4096;

struct PackedPage {
  Image image;
  Vec2 white{};          ///< Texture coordinates amid the white patch.
  std::vector<Rect> uv;  ///< Where each of the images that it took lies.
};

/// Packs as many images as fit, from the first on, and a white patch on a page that is no larger
/// than they need. Takes none if the first is too large for any page.
PackedPage pack_page(std::span<const Image* const> images);

}  // namespace radidode::bake
