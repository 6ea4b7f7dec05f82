#include "platform/common/image.h"

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace radidode {
namespace {

constexpr int kChannels = sizeof(Image::Rgba);

}  // namespace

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
