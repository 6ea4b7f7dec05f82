/*
 * Reads and writes PNG files through stb as four-byte RGBA pixels, and halves a picture by
 * averaging its pixels in blocks of two by two.
 */
#include "platform/common/image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace radidode {
namespace {

constexpr int kChannels = sizeof(Image::Rgba);

/// All channels at once: each has 16 bits of one word, which is room for the sum.
Image::Rgba mean_of(Image::Rgba a, Image::Rgba b, Image::Rgba c, Image::Rgba d) {
  constexpr std::uint64_t kLowBytes = 0x00ff'00ff'00ff'00ff;
  // Two in each lane makes the division by four round to nearest: 1 + 1 + 0 + 0 gives 1, not 0. A
  // lane reaches at most 4 * 255 + 2 = 1022, so none carries into the next.
  constexpr std::uint64_t kRounding = 0x0002'0002'0002'0002;
  const auto spread = [](Image::Rgba pixel) {
    std::uint32_t word = 0;
    std::memcpy(&word, pixel.data(), kChannels);
    // The lanes hold bytes 0, 2, 1 and 3 in that order; the shift by 24 below puts them back.
    return (word | std::uint64_t{word} << 24) & kLowBytes;
  };
  const std::uint64_t means =
      (spread(a) + spread(b) + spread(c) + spread(d) + kRounding) >> 2 & kLowBytes;
  const auto word = static_cast<std::uint32_t>(means | means >> 24);
  Image::Rgba mean{};
  std::memcpy(mean.data(), &word, kChannels);
  return mean;
}

}  // namespace

// An odd last row or column is dropped, so 5 wide becomes 2. A side of 1 stays 1, its offset of
// zero counting the same pixels twice. The image needs at least one pixel.
Image halved(const Image& image) {
  Image half{.size = {std::max(image.size.x / 2, 1), std::max(image.size.y / 2, 1)}};
  half.pixels.resize(static_cast<std::size_t>(half.size.x) * half.size.y);
  const int right = image.size.x > 1 ? 1 : 0;
  const int below = image.size.y > 1 ? image.size.x : 0;

  Image::Rgba* mean = half.pixels.data();
  for (int y = 0; y < half.size.y; ++y) {
    const Image::Rgba* four = &image.pixels[2 * y * image.size.x];
    for (int x = 0; x < half.size.x; ++x, ++mean, four += 1 + right) {
      *mean = mean_of(four[0], four[right], four[below], four[below + right]);
    }
  }
  return half;
}

std::optional<Image> read_png(const std::filesystem::path& file) {
  Image image;
  // Asking for four channels makes stb fill in those the file lacks.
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
