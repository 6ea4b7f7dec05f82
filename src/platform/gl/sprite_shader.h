#pragma once

#include <string>
#include <vector>

#include "engine/picture.h"
#include "platform/common/assets.h"
#include "platform/gl/object.h"

namespace radidode::gl {

/// The one shader that draws everything, with two hooks that a named shader may override.
///
/// `shaders/<name>.vert` defines `vec4 place(vec4 clip, float ground_y)`: where a vertex goes.
/// `shaders/<name>.frag` defines `vec4 shade(vec2 uv)`: the premultiplied colour before tinting,
/// read from `sampler2D source`. Either may declare float uniforms.
class SpriteShader {
 public:
  /// An empty name overrides nothing. Throws PlatformError if the shader is missing or faulty.
  SpriteShader(const Assets& assets, const std::string& name);

  /// A texture's first row is its top, so what is painted into one goes `upside_down`.
  void use(const std::vector<Uniform>& uniforms, bool upside_down, glm::vec2 field_per_uv) const;

 private:
  LinkedProgram program_;
  GLint y_direction_ = -1;
  GLint field_per_uv_ = -1;
};

/// How steeply the glyphs' distance field falls along each texture coordinate of a page.
glm::vec2 field_per_uv(const Atlas& atlas, int page);

}  // namespace radidode::gl
