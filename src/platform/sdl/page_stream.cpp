/*
 * Reads a PNG from top to bottom in bands and copies each into the texture, using the same band of
 * memory again and again. A file that cannot be opened, has another format or size, or breaks off
 * in the middle ends in `PngRows::fail`, which throws.
 */
#include "platform/sdl/page_stream.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <png.h>

#include "platform/gl/textures.h"

namespace radidode::sdl {
namespace {

/// The rows of a PNG as the baker writes it: plain 8-bit RGBA.
class PngRows {
 public:
  explicit PngRows(const std::filesystem::path& path)
      : path_(path), file_(std::fopen(path.c_str(), "rb"), std::fclose) {
    // libpng makes no info for a null decoder, so this one test covers both.
    if (!file_ || decoder_.info == nullptr) fail();
    png_struct* const png = decoder_.png;
    // Must come before the first read, since libpng's default would end the process on an error.
    // The decoder keeps `this`, so the object must stay where it is.
    png_set_error_fn(png, this, on_error, nullptr);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // The chunks have checksums too.
    png_init_io(png, file_.get());
    png_read_info(png, decoder_.info);
    if (png_get_color_type(png, decoder_.info) != PNG_COLOR_TYPE_RGBA ||
        png_get_bit_depth(png, decoder_.info) != 8) {
      fail();
    }
  }

  Pixels size() const {
    return {png_get_image_width(decoder_.png, decoder_.info),
            png_get_image_height(decoder_.png, decoder_.info)};
  }

  /// Makes `band` the next so many rows.
  void read(int rows, Image& band) const {
    band.size = {size().x, rows};
    band.pixels.resize(static_cast<std::size_t>(band.size.x) * rows);
    // `first` is the index of a row's first pixel: in a band 4 wide it runs 0, 4, 8.
    for (std::size_t first = 0; first < band.pixels.size(); first += band.size.x) {
      png_read_row(decoder_.png, band.pixels[first].data(), nullptr);
    }
  }

  [[noreturn]] void fail() const { report_missing(path_); }

 private:
  struct Decoder {
    png_struct* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Made from `png`, which must therefore be declared first.
    png_info* info = png_create_info_struct(png);
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
  };

  static void on_error(png_struct* png, const char* /*message*/) {
    // libpng must not get control back after an error, and `fail` never returns.
    static_cast<const PngRows*>(png_get_error_ptr(png))->fail();
  }

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  // Declared after the file, so it is destroyed before the file is closed.
  Decoder decoder_;
};

}  // namespace

gl::Texture stream_page(const Assets& assets, const AtlasPage& page) {
  // A whole number of mipmap blocks, so that no block is split between two bands.
  constexpr int kBandRows = 2 * gl::kMipmapBlock;
  const PngRows rows(assets.folder / page.file);
  if (rows.size() != page.size) rows.fail();

  gl::Texture texture = gl::make_mipmapped_texture(page.size);
  Image band;
  for (int top = 0; top < page.size.y; top += kBandRows) {
    // The last band may be shorter: were bands 64 rows, a page of 1000 would end with one of 40.
    rows.read(std::min(kBandRows, page.size.y - top), band);
    gl::fill_rows(texture, top, band);
  }
  return texture;
}

}  // namespace radidode::sdl
