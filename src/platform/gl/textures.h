#pragma once

#include "platform/common/image.h"
#include "platform/gl/object.h"

namespace radidode::gl {

Texture make_mipmapped_texture(const Image& image);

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
