/*
 * Converts between PNG files and images, and rewrites a file only when its pixels differ. Encoding
 * goes to a string first, so the file is written in one step from finished bytes.
 */
#include "bake/png_file.h"

#include <png.h>

#include "bake/text.h"

namespace radidode::bake {
namespace {

void append_bytes(png_struct* png, png_byte* bytes, std::size_t count) {
  // The pointer is the one given to png_set_write_fn, here the string that collects the output.
  static_cast<std::string*>(png_get_io_ptr(png))->append(bytes, bytes + count);
}

std::string encode(const Image& image) {
  std::string bytes;
  png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_info* info = png_create_info_struct(png);
  // The empty function is the flush callback, as a string has nothing to flush.
  png_set_write_fn(png, &bytes, append_bytes, [](png_struct*) {});
  // Cartoon art repeats whole colours; unfiltered, it packs smaller and twice as fast.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, image.size.x, image.size.y, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < image.size.y; ++y) {
    png_write_row(png, reinterpret_cast<const png_byte*>(&image.at(0, y)));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace

std::optional<Image> read_png(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return std::nullopt;
  // Whatever the file holds, libpng converts it to four 8-bit channels in the order of a Texel.
  png.format = PNG_FORMAT_RGBA;
  Image image = Image::filled({png.width, png.height});
  // A row stride of 0 means rows without gaps, just as an Image stores them.
  if (png_image_finish_read(&png, nullptr, image.texels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return image;
}

void update_png(const std::filesystem::path& file, const Image& image) {
  // Decoded pixels are compared, not bytes. A missing or unreadable file gives no image, which
  // equals none, so it is written as well.
  if (read_png(file) != image) write_file(file, encode(image));
}

}  // namespace radidode::bake
