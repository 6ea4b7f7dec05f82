#include "bake/png_file.h"

#include <png.h>

#include "bake/error.h"

namespace radidode::bake {

std::optional<Image> read_png(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Image image = Image::filled({png.width, png.height});
  if (png_image_finish_read(&png, nullptr, image.texels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return image;
}

void update_png(const std::filesystem::path& file, const Image& image) {
  if (read_png(file) == image) return;
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.size.x),
                .height = static_cast<png_uint_32>(image.size.y),
                .format = PNG_FORMAT_RGBA};
  if (png_image_write_to_file(&png, file.c_str(), 0, image.texels.data(), 0, nullptr) == 0) {
    throw Error("cannot write {}: {}", file.string(), png.message);
  }
}

}  // namespace radidode::bake
