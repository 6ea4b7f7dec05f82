#include "platform/gl/textures.h"

#include <algorithm>

namespace radidode::gl {
namespace {

void upload(GLint level, Pixels size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
}

Texture make_texture(Pixels size, const void* pixels, GLint shrinking_filter) {
  Texture texture(generate(glGenTextures));
  glBindTexture(GL_TEXTURE_2D, texture.name());
  upload(0, size, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

Texture make_mipmapped_texture(const Image& image) {
  // Any smaller, and neighbours on a page bleed across their padding.
  constexpr GLint kSmallestLevel = 3;
  // Blending two levels would double the texel reads, which a software rasteriser feels.
  Texture texture = make_texture(image.size, image.pixels.data(), GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
  // By hand, because a software rasteriser's glGenerateMipmap takes longer than reading the file.
  Image smaller;
  for (GLint level = 1; level <= kSmallestLevel; ++level) {
    const Image& larger = level == 1 ? image : smaller;
    if (larger.pixels.size() == 1) break;
    smaller = halved(larger);
    upload(level, smaller.size, smaller.pixels.data());
  }
  return texture;
}

Surface::Surface(Pixels size)
    : size_(std::max(size.x, 1), std::max(size.y, 1)),
      texture_(make_texture(size_, nullptr, GL_LINEAR)),
      framebuffer_(generate(glGenFramebuffers)) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

Image Surface::read_pixels() const {
  Image image{.size = size_};
  image.pixels.resize(static_cast<std::size_t>(size_.x) * size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace radidode::gl
