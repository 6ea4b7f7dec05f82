#pragma once

#include <vector>

#include "engine/picture.h"

namespace radidode {

/// Remembers what past frames painted into the render targets that still last, so that a renderer
/// that saw none of those frames can catch up.
class TargetHistory {
 public:
  void record(const Picture& frame);
  /// Paints every lasting target, from nothing, as the recorded frames left it.
  Picture replay() const;

 private:
  struct Stroke {
    Batch batch;  ///< Always has a destination.
    std::vector<Vertex> vertices;
  };

  void forget_what_cannot_show();

  std::vector<RenderTarget> lasting_;
  std::vector<Stroke> strokes_;
};

}  // namespace radidode
