#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/picture.h"
#include "platform/common/assets.h"
#include "platform/gl/page_cache.h"
#include "platform/gl/quad_buffer.h"
#include "platform/gl/sprite_shader.h"
#include "platform/gl/textures.h"

namespace radidode::gl {

/// Shows Pictures through OpenGL ES 3 or WebGL 2. One context must be current for every call,
/// and every frame must come through one of the three, or its painting into targets is lost.
///
/// Pages and shaders are loaded on first use, which throws PlatformError for a damaged one.
class Renderer {
 public:
  explicit Renderer(const Assets& assets, PageLoader page_loader = load_page);

  /// Into the window, whose size is given in the display's own pixels.
  void draw(const Picture& picture, Pixels size);
  /// Into an image in place of the window.
  Image capture(const Picture& picture, Pixels size);
  /// For a frame that nobody will see: only what it paints into render targets.
  void paint_targets(const Picture& picture);

 private:
  struct Output {
    GLuint framebuffer = 0;  ///< 0 is the window.
    Pixels size{};
  };
  struct LiveTarget {
    RenderTarget target;
    Surface surface;
  };

  void draw_frame(const Picture& picture, const Output& window);
  void begin_frame(const Picture& picture);
  void paint_target(const Batch& batch, const RenderTarget& target);
  void draw_batch(const Batch& batch, const Output& output);

  const Surface& surface_of(const RenderTarget& target);
  GLuint texture_of(const Batch& batch);
  const SpriteShader& shader_named(const std::string& name);

  const Assets& assets_;
  QuadBuffer quads_;
  PageCache pages_;
  std::map<std::string, SpriteShader> shaders_;
  std::list<LiveTarget> targets_;
};

}  // namespace radidode::gl
