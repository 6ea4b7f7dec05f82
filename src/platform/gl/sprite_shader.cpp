/*
 * Builds a program from two fixed stages, each followed by a hook function from the game's shader
 * files or a plain default. The constructor compiles and links, and puts the driver's logs into
 * the error if that fails. `use` must come before the draw, to select the program and set its
 * uniforms. One of these, from `field_per_uv`, tells the fragment stage how fast a glyph's
 * distance field changes, and so how wide to fade its outline.
 */
#include "platform/gl/sprite_shader.h"

#include <array>

#include "engine/glyph_pages.h"
#include "platform/common/platform_error.h"

namespace radidode::gl {
namespace {

// `place` is only declared here, because its definition is appended after `main`.
constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec4 a_clip;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_edge;
layout(location = 4) in float a_ground_y;
uniform float y_direction;
out vec2 v_uv;
out vec4 v_color;
out float v_edge;

vec4 place(vec4 clip, float ground_y);

void main() {
  gl_Position = place(a_clip, a_ground_y);
  gl_Position.y *= y_direction;
  v_uv = a_uv;
  v_color = a_color;
  v_edge = a_edge;
}
)";

constexpr const char* kFragmentStage = R"(#version 300 es
precision highp float;
uniform sampler2D source;
uniform vec2 field_per_uv;
in vec2 v_uv;
in vec4 v_color;
in float v_edge;
out vec4 pixel;

vec4 shade(vec2 uv);

void main() {
  vec4 texel = shade(v_uv);
  // A glyph's outline fades over one pixel of the screen, whatever its scale, but never
  // further than its field reaches.
  float slope = 0.7 * length(vec4(dFdx(v_uv) * field_per_uv, dFdy(v_uv) * field_per_uv));
  float ink = clamp((texel.a - v_edge) / max(min(slope, 2.0 * v_edge), 0.001) + 0.5, 0.0, 1.0);
  pixel = v_color * (v_edge > 0.0 ? vec4(ink) : texel);
}
)";

constexpr const char* kPlainPlace = "vec4 place(vec4 clip, float ground_y) { return clip; }";
// The bias prefers larger mipmaps: a small one blurs a picture and wears away a glyph's thin
// strokes.
constexpr const char* kPlainShade =
    "vec4 shade(vec2 uv) { return texture(source, uv, v_edge > 0.0 ? -1.5 : -0.4); }";

// A longer log is cut to fit; an empty one gives an empty string.
std::string log_of(GLuint object, void (*get_log)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  std::array<char, 1024> log{};
  get_log(object, log.size(), nullptr, log.data());
  return log.data();
}

// Does not check the result, since a stage that failed to compile makes the link fail, which the
// constructor checks. The `#line` makes the driver count a hook's lines from its own first one.
CompiledShader compile(GLenum kind, const char* stage, const std::string& hook) {
  CompiledShader shader(glCreateShader(kind));
  const std::array<const char*, 3> sources = {stage, "#line 1\n", hook.c_str()};
  glShaderSource(shader.name(), sources.size(), sources.data(), nullptr);
  glCompileShader(shader.name());
  return shader;
}

}  // namespace

glm::vec2 field_per_uv(const Atlas& atlas, int page) {
  const Typeface& typeface = atlas.typeface;
  // One glyph will do, as the ratio of box to texture coordinates is taken to be the same for all.
  const Glyph& any = typeface.glyph('?');
  // The field changes by 0.5 over one spread. With a spread of 4 and a box 40 wide that covers 0.1
  // of the page, the slope is 0.125 * 40 / 0.1 = 50.
  glm::dvec2 slope = 0.5 / typeface.spread * any.box.size() / any.uv.size();
  // Late glyphs have the size and spread of the baked ones, on a page of another size.
  const GlyphPages* late = typeface.more.get();
  if (late != nullptr && late->holds(page) && typeface.page >= 0 &&
      static_cast<std::size_t>(typeface.page) < atlas.pages.size()) {
    // On a page twice as wide, the same glyph covers half as much of the texture coordinate, so
    // the slope doubles.
    slope *= glm::dvec2(late->page_size()) / glm::dvec2(atlas.pages[typeface.page].size);
  }
  return slope;
}

SpriteShader::SpriteShader(const Assets& assets, const std::string& name)
    : program_(glCreateProgram()) {
  const auto hook = [&](const char* ending) {
    return name.empty() ? std::nullopt : assets.text("shaders/" + name + ending);
  };
  const std::optional<std::string> place = hook(".vert");
  const std::optional<std::string> shade = hook(".frag");
  // One file is enough, and the other hook stays plain.
  if (!name.empty() && !place && !shade) {
    throw PlatformError("The game's shader " + name + " is missing.");
  }

  // Both stages live until the constructor ends, so their logs can still be read after a failed
  // link.
  const CompiledShader vertex =
      compile(GL_VERTEX_SHADER, kVertexStage, place.value_or(kPlainPlace));
  const CompiledShader fragment =
      compile(GL_FRAGMENT_SHADER, kFragmentStage, shade.value_or(kPlainShade));
  glAttachShader(program_.name(), vertex.name());
  glAttachShader(program_.name(), fragment.name());
  glLinkProgram(program_.name());

  GLint linked = GL_FALSE;
  glGetProgramiv(program_.name(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    throw PlatformError("The graphics driver refused the shader " + name + ": " +
                        log_of(vertex.name(), glGetShaderInfoLog) +
                        log_of(fragment.name(), glGetShaderInfoLog) +
                        log_of(program_.name(), glGetProgramInfoLog));
  }
  y_direction_ = glGetUniformLocation(program_.name(), "y_direction");
  field_per_uv_ = glGetUniformLocation(program_.name(), "field_per_uv");
}

void SpriteShader::use(const std::vector<Uniform>& uniforms, bool upside_down,
                       glm::vec2 field_per_uv) const {
  glUseProgram(program_.name());
  glUniform1f(y_direction_, upside_down ? -1 : 1);
  glUniform2f(field_per_uv_, field_per_uv.x, field_per_uv.y);
  for (const Uniform& uniform : uniforms) {
    // A name the program lacks gives location -1, which OpenGL ignores. A uniform left out keeps
    // its value from this shader's last use.
    glUniform1f(glGetUniformLocation(program_.name(), uniform.name.c_str()), uniform.value);
  }
}

}  // namespace radidode::gl
