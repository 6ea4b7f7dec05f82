/*
 * Draws quads from a vertex buffer, with an index buffer that splits every four vertices into two
 * triangles. The constructor records the attribute layout and the index binding in a vertex array,
 * which the other methods bind again. `upload` must precede `draw` in a frame, because it replaces
 * the vertices and makes sure that there are indices for all of them.
 */
#include "platform/gl/quad_buffer.h"

#include <array>
#include <cstddef>

namespace radidode::gl {
namespace {

constexpr std::size_t kCorners = 4;
// The corners go round the quad, and both triangles share the diagonal from 0 to 2.
constexpr std::array<GLuint, 6> kTwoTriangles = {0, 1, 2, 0, 2, 3};

struct Attribute {
  GLint components;
  GLenum type;
  std::size_t offset;
};

/// In the order of the sprite shader's locations.
constexpr Attribute kAttributes[] = {
    {4, GL_FLOAT, offsetof(Vertex, clip)},          {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}, {1, GL_FLOAT, offsetof(Vertex, edge)},
    {1, GL_FLOAT, offsetof(Vertex, ground_y)},
};

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* buffer_offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void fill(GLenum binding, const std::vector<T>& values, GLenum usage) {
  glBufferData(binding, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

}  // namespace

QuadBuffer::QuadBuffer()
    : layout_(generate(glGenVertexArrays)),
      vertices_(generate(glGenBuffers)),
      indices_(generate(glGenBuffers)) {
  // Bound first, because it records the index buffer and attributes that are set after it.
  glBindVertexArray(layout_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
  GLuint location = 0;
  for (const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location++, attribute.components, attribute.type,
                          attribute.type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          buffer_offset(attribute.offset));
  }
}

void QuadBuffer::upload(const std::vector<Vertex>& vertices) {
  glBindVertexArray(layout_.name());
  // Unlike the index buffer, this binding is not kept by the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
  const std::size_t quads = vertices.size() / kCorners;
  // Twice what is needed, so that slowly growing frames seldom rebuild. If 80 quads are indexed
  // and 100 come, indices are made for 200.
  if (quads > indexed_quads_) make_indices_for(2 * quads);
}

void QuadBuffer::draw(std::size_t first_vertex, std::size_t vertex_count) const {
  glBindVertexArray(layout_.name());
  // Both numbers must be multiples of four. From vertex 8, 12 vertices are three quads: 18
  // indices, starting at quad 2, which is byte 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertex_count / kCorners * kTwoTriangles.size()),
                 GL_UNSIGNED_INT, buffer_offset(first_vertex / kCorners * sizeof(kTwoTriangles)));
}

// The layout must be bound, or the indices would go to another vertex array's buffer.
void QuadBuffer::make_indices_for(std::size_t quads) {
  std::vector<GLuint> indices;
  indices.reserve(quads * kTwoTriangles.size());
  for (std::size_t quad = 0; quad < quads; ++quad) {
    for (const GLuint corner : kTwoTriangles) {
      // Quad 2 gets 8, 9, 10, 8, 10, 11.
      indices.push_back(static_cast<GLuint>(quad * kCorners) + corner);
    }
  }
  fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
  indexed_quads_ = quads;
}

}  // namespace radidode::gl
