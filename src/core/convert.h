#pragma once

#include "engine/projection.h"

namespace radidode {

/// Where a point shows in a view of that size. What is behind the eye is parked above the top
/// edge, where no tap finds it.
Vec2 Convert_3d(const Vec3& point, const Projection& projection, Vec2 view_size);

/// The ground under a point of the view; above the horizon, the farthest ground ahead.
Vec2 Convert_2d(Vec2 point, const Camera& camera, Vec2 view_size);

}  // namespace radidode
