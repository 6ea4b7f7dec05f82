#include "platform/common/image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace radidode {
namespace {

constexpr int kChannels = sizeof(Image::Rgba);

}  // namespace

Image halved(const Image& image) {
  Image half{.size = {std::max(image.size.x / 2, 1), std::max(image.size.y / 2, 1)}};
  half.pixels.resize(static_cast<std::size_t>(half.size.x) * half.size.y);
  const int right = image.size.x > 1 ? 1 : 0;
  const int below = image.size.y > 1 ? image.size.x : 0;

  Image::Rgba* mean = half.pixels.data();
  for (int y = 0; y < half.size.y; ++y) {
    const Image::Rgba* four = &image.pixels[2 * y * image.size.x];
    for (int x = 0; x < half.size.x; ++x, ++mean, four += 1 + right) {
      for (int c = 0; c < kChannels; ++c) {
        const int sum = four[0][c] + four[right][c] + four[below][c] + four[below + right][c];
        (*mean)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

std::optional<Image> read_png(const std::filesystem::path& file) {
  Image image;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(file.c_str(), &image.size.x, &image.size.y, nullptr, kChannels), stbi_image_free);
  if (!bytes) return std::nullopt;
  image.pixels.resize(static_cast<std::size_t>(image.size.x) * image.size.y);
  std::memcpy(image.pixels.data(), bytes.get(), image.pixels.size() * kChannels);
  return image;
}

bool write_png(const Image& image, const std::filesystem::path& file) {
  return stbi_write_png(file.c_str(), image.size.x, image.size.y, kChannels, image.pixels.data(),
                        image.size.x * kChannels) != 0;
}

}  // namespace radidode
