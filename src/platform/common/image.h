#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace radidode {

struct Image {
  using Rgba = std::array<std::uint8_t, 4>;

  Pixels size{};
  std::vector<Rgba> pixels;  ///< Row by row from the top.

  Rgba at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }

  bool operator==(const Image&) const = default;
};

/// Each pixel is the mean of four, which suits premultiplied colours.
Image halved(const Image& image);

std::optional<Image> read_png(const std::filesystem::path& file);
[[nodiscard]] bool write_png(const Image& image, const std::filesystem::path& file);

}  // namespace radidode
