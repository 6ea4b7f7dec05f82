/*
 * Converts between points of the scene and points of the view, in both directions.
 */
#include "core/convert.h"

namespace radidode {

Vec2 Convert_3d(const Vec3& point, const Projection& projection, Vec2 view_size) {
  constexpr Vec2 kParked{0, -100};
  return projection.to_picture(point, view_size).value_or(kParked);
}

Vec2 Convert_2d(Vec2 point, const Camera& camera, Vec2 view_size) {
  const CameraBasis basis(camera);
  // From -1 to 1 across the view: 200 of 800 gives -0.5.
  const Vec2 from_centre = 2.0 * point / view_size - 1.0;
  const Vec3 ray = basis.forward + from_centre.x * basis.right - from_centre.y * basis.up;
  // The ray meets height 0 at this multiple: from 150 up, falling 0.5 per unit, at 300. A level or
  // rising ray does not meet it.
  const double reach =
      ray.z < 0 ? std::min(-camera.eye.z / ray.z, camera.far_clip) : camera.far_clip;
  return camera.eye + ray * reach;
}

}  // namespace radidode
