#pragma once

#include <vector>

#include "engine/geometry.h"

namespace radidode {

/// The buttons and icons at the window's edges, in window pixels. Their owners name them in
/// their step, every frame, before anything is drawn, and what comes and goes keeps off them.
class EdgeFurniture {
 public:
  void next_frame() { zones_.clear(); }
  void add(const Rect& zone) { zones_.push_back(zone); }
  const std::vector<Rect>& zones() const { return zones_; }

 private:
  std::vector<Rect> zones_;
};

}  // namespace radidode
