#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "engine/geometry.h"

namespace radidode {

/// A perspective camera whose up is +z.
struct Camera {
  Vec3 eye{};
  Vec3 look_at{};
  double field_of_view = 45;  ///< Vertical, in degrees.
  double aspect = 1;
  double near_clip = 1;
  double far_clip = 1000;

  bool operator==(const Camera&) const = default;
};

/// A camera's axes. Looking along -y, `right` is +x.
struct CameraBasis {
  explicit CameraBasis(const Camera& camera);

  Vec3 forward{};  ///< Of length 1.
  Vec3 up{};       ///< One step ahead, these two reach the edges of the picture.
  Vec3 right{};
};

/// Takes points of a drawing space to clip space.
struct Projection {
  /// Shows exactly `area`; heights play no part.
  static Projection flat(const Rect& area);
  static Projection perspective(const Camera& camera);

  glm::dvec4 operator()(const Vec3& point) const {
    return origin + x_axis * point.x + y_axis * point.y + z_axis * point.z;
  }

  /// Where a point shows in a picture of that size; nowhere if it is not ahead of the eye.
  std::optional<Vec2> to_picture(const Vec3& point, Vec2 size) const;

  glm::dvec4 x_axis{};
  glm::dvec4 y_axis{};
  glm::dvec4 z_axis{};
  glm::dvec4 origin{};
};

}  // namespace radidode
