#include "platform/web/web_image.h"

#include "platform/gl/textures.h"

extern "C" {
bool image_measure(const char* file, int* width, int* height);
void image_fill_bound_texture(const char* file);
}

namespace radidode::web {

// Only a texture gives a picture's bytes back untouched. A 2D canvas would multiply the colours by
// alpha, which in the atlas they already are.
std::optional<Image> read_decoded_image(const std::filesystem::path& file) {
  Pixels size{};
  if (!image_measure(file.c_str(), &size.x, &size.y)) return std::nullopt;
  const gl::Surface surface(size);
  glBindTexture(GL_TEXTURE_2D, surface.texture());
  image_fill_bound_texture(file.c_str());
  return surface.read_pixels();
}

}  // namespace radidode::web
