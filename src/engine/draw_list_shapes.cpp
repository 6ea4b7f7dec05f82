/*
 * Turns flat shapes into quads on the current plane and adds them to the picture. Rectangles,
 * triangles and lines reach `fill` as one quad each, while rounded shapes first become a 40-point
 * outline that `fill_convex` or `fill_between` cuts into quads. `fill` picks the page and the
 * batch for them all, and drops what is fully transparent.
 */
#include "engine/draw_list.h"

namespace radidode {
namespace {

constexpr std::size_t kPointsPerCorner = 10;
using Outline = std::array<Vec2, 4 * kPointsPerCorner>;

/// A circle is a square whose corners are rounded all the way.
Outline rounded_outline(const Rect& area, double radius) {
  // Half the shorter side is the limit: a 10 by 4 area with radius 5 is rounded by 2. A negative
  // radius becomes 0.
  const double round = std::max(std::min({radius, area.width() / 2, area.height() / 2}), 0.0);
  const Rect core = area.grown(-round);
  const std::array<Vec2, 4> centres{{{core.right, core.top},
                                     {core.left, core.top},
                                     {core.left, core.bottom},
                                     {core.right, core.bottom}}};
  Outline outline;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t corner = i / kPointsPerCorner;
    // Corner `c` runs from `c` to `c + 1` quarter turns, both ends included. Points 9 and 10 both
    // face 90 degrees, one from the top right centre and one from the top left, so the straight
    // edge lies between them.
    const double quarters = static_cast<double>(i - corner) / (kPointsPerCorner - 1);
    outline[i] = centres[corner] + unit_vector(90 * quarters) * round;
  }
  return outline;
}

}  // namespace

void DrawList::rectangle(const Rect& area, Paint paint) {
  constexpr double kHiding = 0.5;
  if (paint.alpha >= kHiding) {
    const auto from = space_.projection.to_picture(on_plane(area.origin()), window_size_);
    const auto to =
        space_.projection.to_picture(on_plane(area.origin() + area.size()), window_size_);
    // The extra pixel lets an edge that misses the window's by a rounding error still count.
    const Rect hidden = from && to ? Rect::at(*from, *to - *from).grown(1) : Rect{};
    if (hidden.contains(Vec2(0, 0)) && hidden.contains(Vec2(window_size_))) {
      ++picture_.covers;
      // Taken before the rectangle's own vertices are added, so the cover begins with them.
      picture_.top_cover_from = picture_.vertices.size();
    }
  }
  gradient(area, paint, paint);
}

void DrawList::gradient(const Rect& area, Paint top, Paint bottom) {
  fill(on_plane(area), top, bottom);
}

void DrawList::rounded_rectangle(const Rect& area, double radius, Paint paint) {
  fill_convex(rounded_outline(area, radius), paint);
}

void DrawList::frame(const Rect& area, Paint paint, double thickness, double radius) {
  const double half = thickness / 2;
  // The band straddles the edge of `area`: thickness 4 and radius 10 give radii of 12 outside and
  // 8 inside. Radius 0 stays 0 outside, which keeps the corners square.
  fill_between(rounded_outline(area.grown(half), radius > 0 ? radius + half : 0),
               rounded_outline(area.grown(-half), radius - half), paint);
}

void DrawList::disc(const Circle& circle, Paint paint) {
  rounded_rectangle(circle.bounds(), circle.radius, paint);
}

void DrawList::ring(const Circle& circle, Paint paint, double thickness) {
  frame(circle.bounds(), paint, thickness, circle.radius);
}

void DrawList::triangle(Vec2 a, Vec2 b, Vec2 c, Paint paint) {
  fill({on_plane(a), on_plane(b), on_plane(c), on_plane(c)}, paint, paint);
}

void DrawList::line(Vec2 from, Vec2 to, Paint paint, double thickness) {
  const Rect bar{0, -thickness / 2, distance_between(from, to), thickness / 2};
  fill(on_plane(bar, from, direction_of(to - from)), paint, paint);
}

void DrawList::fill(const Quad& corners, Paint top, Paint bottom) {
  if (top.alpha <= 0 && bottom.alpha <= 0) return;
  // Every page has a white patch, so a shape joins whatever batch is open.
  const bool page_is_open =
      !picture_.batches.empty() && picture_.batches.back().page != Batch::kUntextured;
  const int page = page_is_open ? picture_.batches.back().page : atlas_.typeface.page;
  add_quad(batch_for(page), corners, Rect::at(atlas_.white_of(page), {}), top, bottom);
}

void DrawList::fill_convex(std::span<const Vec2> outline, Paint paint) {
  // Pairs points from both ends: of 40, the first quad takes 0, 1, 38 and 39, the last 18 to 21.
  // The strips do not overlap, so translucent paint stays even.
  for (std::size_t i = 0, j = outline.size() - 1; i + 1 < j; ++i, --j) {
    fill({on_plane(outline[i]), on_plane(outline[i + 1]), on_plane(outline[j - 1]),
          on_plane(outline[j])},
         paint, paint);
  }
}

void DrawList::fill_between(std::span<const Vec2> outer, std::span<const Vec2> inner, Paint paint) {
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    // A square corner has its ten points in one place; without them a square frame needs four
    // quads, not forty.
    if (outer[i] == outer[next] && inner[i] == inner[next]) continue;
    fill({on_plane(outer[i]), on_plane(outer[next]), on_plane(inner[next]), on_plane(inner[i])},
         paint, paint);
  }
}

}  // namespace radidode
