#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace radidode::gl {

/// Owns one OpenGL object. Its context must be current when it goes.
template <void (*destroy)(GLuint)>
class Object {
 public:
  explicit Object(GLuint name) : name_(name) {}
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() {
    if (name_ != 0) destroy(name_);
  }

  GLuint name() const { return name_; }

 private:
  GLuint name_;
};

/// The name of a new object from one of the `glGen` functions.
inline GLuint generate(void (*generator)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generator(1, &name);
  return name;
}

template <void (*deleter)(GLsizei, const GLuint*)>
void delete_one(GLuint name) {
  deleter(1, &name);
}

using Buffer = Object<delete_one<glDeleteBuffers>>;
using Framebuffer = Object<delete_one<glDeleteFramebuffers>>;
using Texture = Object<delete_one<glDeleteTextures>>;
using VertexArray = Object<delete_one<glDeleteVertexArrays>>;
using CompiledShader = Object<glDeleteShader>;
using LinkedProgram = Object<glDeleteProgram>;

}  // namespace radidode::gl
