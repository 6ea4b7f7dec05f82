#pragma once

#include "platform/common/image.h"
#include "platform/gl/object.h"

namespace radidode::gl {

/// The pixels across and down that make one texel of the smallest mipmap. Any more, and neighbours
/// on a page would bleed across their padding.
inline constexpr int kMipmapBlock = 8;

Texture make_mipmapped_texture(const Image& image);
/// An empty one, for `fill_rows`.
Texture make_mipmapped_texture(Pixels size);
/// Fills the rows from `top` on, in every mipmap. `top` must be a multiple of `kMipmapBlock`.
void fill_rows(const Texture& texture, int top, const Image& rows);

/// A texture that can be painted into. It starts transparent.
class Surface {
 public:
  explicit Surface(Pixels size);

  GLuint texture() const { return texture_.name(); }
  GLuint framebuffer() const { return framebuffer_.name(); }
  Image read_pixels() const;

 private:
  Pixels size_;
  Texture texture_;
  Framebuffer framebuffer_;
};

}  // namespace radidode::gl
