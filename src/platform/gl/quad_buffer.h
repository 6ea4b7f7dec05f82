/*
 * Declares the vertex and index buffers behind a frame's quads, which are uploaded together and
 * drawn in runs.
 */
#pragma once

#include <vector>

#include "engine/picture.h"
#include "platform/gl/object.h"

namespace radidode::gl {

/// A frame's vertices, on the graphics card.
class QuadBuffer {
 public:
  QuadBuffer();

  void upload(const std::vector<Vertex>& vertices);
  void draw(std::size_t first_vertex, std::size_t vertex_count) const;

 private:
  void make_indices_for(std::size_t quads);

  VertexArray layout_;
  Buffer vertices_;
  Buffer indices_;
  // Never shrinks, so smaller frames reuse the indices.
  std::size_t indexed_quads_ = 0;
};

}  // namespace radidode::gl
