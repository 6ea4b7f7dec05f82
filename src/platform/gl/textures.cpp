/*
 * Makes textures whose size and number of mipmaps are fixed at creation, then fills them by rows.
 * A whole image and a changed strip both go through `fill_rows`, which halves the rows once for
 * each smaller level. A `Surface` pairs a texture of one level with a framebuffer. These functions
 * leave what they worked on bound, so callers must bind their own afterwards.
 */
#include "platform/gl/textures.h"

#include <algorithm>

namespace radidode::gl {
namespace {

/// For the texture's longer side.
GLsizei mipmap_levels(int side) {
  // A side of 1024 is capped at 8 and gives four levels, for blocks of 1, 2, 4 and 8 pixels; a
  // side of 3 gives two.
  GLsizei levels = 1;
  for (int block = std::min(side, kMipmapBlock); block > 1; block /= 2) ++levels;
  return levels;
}

Texture make_texture(Pixels size, GLsizei levels, GLint shrinking_filter) {
  Texture texture(generate(glGenTextures));
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void upload(GLint level, int top, const Image& rows) {
  // At level 3, row 16 becomes row 2. A `top` that is no multiple of 8 would be rounded down and
  // land out of line.
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, rows.size.x, rows.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, rows.pixels.data());
}

}  // namespace

Texture make_mipmapped_texture(const Image& image) {
  Texture texture = make_mipmapped_texture(image.size);
  fill_rows(texture, 0, image);
  return texture;
}

Texture make_mipmapped_texture(Pixels size) {
  // Blending two levels would double the texel reads, which a software rasteriser feels.
  return make_texture(size, mipmap_levels(std::max(size.x, size.y)), GL_LINEAR_MIPMAP_NEAREST);
}

void fill_rows(const Texture& texture, int top, const Image& rows) {
  glBindTexture(GL_TEXTURE_2D, texture.name());
  upload(0, top, rows);
  // By hand, because a software rasteriser's glGenerateMipmap takes longer than reading the file.
  Image smaller;
  for (GLint level = 1; level < mipmap_levels(std::max(rows.size.x, rows.size.y)); ++level) {
    // Each level is made from the one before, so the work shrinks as it goes.
    smaller = halved(level == 1 ? rows : smaller);
    upload(level, top, smaller);
  }
}

// OpenGL refuses a texture without width or height, hence at least 1 by 1. `size_` must stay
// declared before `texture_`, which is made from it.
Surface::Surface(Pixels size)
    : size_(std::max(size.x, 1), std::max(size.y, 1)),
      texture_(make_texture(size_, 1, GL_LINEAR)),
      framebuffer_(generate(glGenFramebuffers)) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
  // New texture storage has undefined contents.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Rows come in the order they are stored, which is top first for what was painted upside down.
Image Surface::read_pixels() const {
  Image image{.size = size_};
  image.pixels.resize(static_cast<std::size_t>(size_.x) * size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace radidode::gl
