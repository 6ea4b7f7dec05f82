/*
 * Turns a flat area or a camera into four clip space columns, then uses them to place points in a
 * picture. A camera first becomes axes whose lengths carry its field of view and aspect.
 */
#include "engine/projection.h"

#include <glm/geometric.hpp>

namespace radidode {

CameraBasis::CameraBasis(const Camera& camera)
    : forward(glm::normalize(camera.look_at - camera.eye)) {
  const double reach = std::tan(to_radians(camera.field_of_view) / 2);
  up = glm::normalize(Vec3(0, 0, 1) - forward.z * forward) * reach;
  right = glm::cross(up, forward) * camera.aspect;
}

Projection Projection::flat(const Rect& area) {
  const Vec2 step = Vec2(2, -2) / area.size();
  return {.x_axis = {step.x, 0, 0, 0},
          .y_axis = {0, step.y, 0, 0},
          .origin = {-area.centre() * step, 0, 1}};
}

Projection Projection::perspective(const Camera& camera) {
  const CameraBasis basis(camera);
  // Dividing by the squared length makes a point at the picture's edge come out as 1 when it is
  // one step ahead.
  const Vec3 across = basis.right / glm::dot(basis.right, basis.right);
  const Vec3 upward = basis.up / glm::dot(basis.up, basis.up);
  const double range = camera.far_clip - camera.near_clip;
  const double depth_scale = (camera.far_clip + camera.near_clip) / range;
  const auto axis = [&](int i) {
    return glm::dvec4(across[i], upward[i], basis.forward[i] * depth_scale, basis.forward[i]);
  };

  Projection projection{.x_axis = axis(0), .y_axis = axis(1), .z_axis = axis(2)};
  // Needs `origin` still zero, so that the eye itself lands on 0. The offset below then puts the
  // near clip at depth -1 and the far one at 1.
  projection.origin = -projection(camera.eye);
  projection.origin.z -= 2 * camera.far_clip * camera.near_clip / range;
  return projection;
}

std::optional<Vec2> Projection::to_picture(const Vec3& point, Vec2 size) const {
  const glm::dvec4 clip = (*this)(point);
  if (clip.w <= 0) return std::nullopt;
  return Vec2(1 + clip.x / clip.w, 1 - clip.y / clip.w) / 2.0 * size;
}

}  // namespace radidode
