#pragma once

#include "engine/projection.h"

namespace radidode {

/// The 3D camera as the game's own routines see it. The camera rig is one, and exists only in 3D.
class Lens {
 public:
  virtual Camera camera() const = 0;
  /// Worked out again only when the camera has moved: every entity asks in every frame.
  virtual const Projection& projection() const = 0;
  /// The point of the ground that it looks at.
  virtual Vec2 looked_at() const = 0;

 protected:
  ~Lens() = default;
};

}  // namespace radidode
