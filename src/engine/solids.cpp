/*
 * Draws floors, walls, blocks and cylinders as textured quads passed to a draw list. Blocks and
 * cylinders go over their side faces twice, first for those turned away from the eye and then for
 * those turned to it, with the top in between, so that nearer parts come after the farther ones
 * they may cover.
 */
#include "engine/solids.h"

namespace radidode {
namespace {

/// Seen from outside, a face runs from `left` to `right`.
struct Face {
  Vec2 left{};
  Vec2 right{};

  Vec2 normal() const { return rotated(right - left, -90) / distance_between(left, right); }

  bool is_turned_to(const DrawList& out) const {
    // Without an eye, the viewer counts as standing on the +y side. A face seen edge-on or without
    // a length fails the test and goes with the far ones, so each face is drawn in just one of the
    // two passes.
    const Vec2 to_eye = out.eye() ? Vec2(*out.eye()) - left : Vec2(0, 1);
    const Vec2 outward = normal();
    return to_eye.x * outward.x + to_eye.y * outward.y > 0;
  }

  Texture lit(Texture texture) const {
    constexpr double kShade = 0.14;
    constexpr double kShadeAcross = 0.12;
    const double across = normal().x;
    if (std::isnan(across)) return texture;  // A face without a length, or without an end.
    // The share of black runs from 0.02 for a face pointing to -x, through 0.14 for one pointing
    // along y, to 0.26 for +x.
    texture.paint.color = blend(texture.paint.color, kBlack, kShade + kShadeAcross * across);
    return texture;
  }
};

/// The point at `turns` of the way round an ellipse, from its back by way of its left side.
Vec2 on_rim(const Rect& box, double turns) {
  return box.centre() + unit_vector(90 + 360 * turns) * box.size() / 2.0;
}

/// Level strips of the picture, each as wide as the ellipse is there.
void draw_lid(DrawList& out, Texture texture, const Volume& volume, int segments) {
  const Rect& box = volume.footprint;
  const auto mirrored = [&box](Vec2 point) {
    return Vec2(box.left + box.right - point.x, point.y);
  };
  // Half the segments follow the left rim from back to front, and mirroring gives the right. An
  // even count ends exactly at the front.
  for (int i = 0; i < segments / 2; ++i) {
    const Vec2 back = on_rim(box, 1.0 * i / segments);
    const Vec2 front = on_rim(box, (i + 1.0) / segments);
    // The strip's wider edge sets the inset: with 8 segments the first strip takes 0.146 to 0.854
    // of the texture's width.
    const double inset = (std::min(back.x, front.x) - box.left) / box.width();
    texture.part = {inset, (back.y - box.top) / box.height(), 1 - inset,
                    (front.y - box.top) / box.height()};
    out.quad(texture, {Vec3(back, volume.top), Vec3(mirrored(back), volume.top),
                       Vec3(mirrored(front), volume.top), Vec3(front, volume.top)});
  }
}

}  // namespace

void draw_floor(DrawList& out, const Texture& texture, const Rect& area, double z) {
  // Held in a local so that it lives until the floor is drawn.
  const auto level = out.at_height(z);
  out.stretched(texture, area);
}

void draw_wall(DrawList& out, const Texture& texture, Vec2 left, Vec2 right, double bottom,
               double top) {
  out.quad(texture, {Vec3(left, top), Vec3(right, top), Vec3(right, bottom), Vec3(left, bottom)});
}

void draw_block(DrawList& out, const Texture& texture, const Volume& volume) {
  const auto& [left, back, right, front] = volume.footprint;
  // `back` is the footprint's top and `front` its bottom. Each face must list its ends as seen
  // from outside, or its normal would point inward and upset both lighting and order.
  const std::array<Face, 4> faces{{{{right, back}, {left, back}},
                                   {{left, back}, {left, front}},
                                   {{right, front}, {right, back}},
                                   {{left, front}, {right, front}}}};
  const auto draw_faces = [&](bool near_side) {
    for (const Face& face : faces) {
      if (face.is_turned_to(out) != near_side) continue;
      draw_wall(out, face.lit(texture), face.left, face.right, volume.bottom, volume.top);
    }
  };
  draw_faces(false);
  draw_floor(out, texture, volume.footprint, volume.top);
  draw_faces(true);
}

void draw_cylinder(DrawList& out, const Texture& texture, const Volume& volume,
                   const CylinderStyle& style) {
  // Side faces to one copy of the texture: 24 segments and 3 repeats give 8, so face 10 shows the
  // strip from 0.25 to 0.375.
  const int per_repeat = style.segments / style.repeats_around;
  const double band = (volume.top - volume.bottom) / style.repeats_up;
  const auto draw_side = [&](bool near_side) {
    for (int i = 0; i < style.segments; ++i) {
      const Face face{on_rim(volume.footprint, 1.0 * i / style.segments),
                      on_rim(volume.footprint, (i + 1.0) / style.segments)};
      if (face.is_turned_to(out) != near_side) continue;
      Texture strip = face.lit(texture);
      strip.part = Rect::at({1.0 * (i % per_repeat) / per_repeat, 0}, {1.0 / per_repeat, 1});
      for (int row = 0; row < style.repeats_up; ++row) {
        const double bottom = volume.bottom + band * row;
        draw_wall(out, strip, face.left, face.right, bottom, bottom + band);
      }
    }
  };
  draw_side(false);
  if (style.closed) draw_lid(out, texture, volume, style.segments);
  draw_side(true);
}

}  // namespace radidode
