/*
 * Finds what a thing in the 3D scene covers of the view by sending its corners through
 * Game::to_view. An upright picture needs two corners, a block all eight. block_on_view gives the
 * rectangle around the block, while block_shows_at tests the outline of each face and so leaves
 * out the rectangle's empty corners.
 */
#include "core/camera/shown_area.h"

#include <algorithm>
#include <array>

#include "core/game.h"

namespace radidode {
namespace {

/// The eight corners of a box that stands on `ground`, as the view shows them.
std::array<Vec2, 8> corners_on_view(const Game& game, const Rect& ground, double bottom,
                                    double top) {
  std::array<Vec2, 8> shown{};
  for (int i = 0; i < 8; ++i) {
    // The bits of the index choose the corner: 1 for right, 2 for bottom, 4 for the upper end.
    // Corner 5 is thus right, at the ground's top edge, and up. kFaces below relies on this
    // numbering.
    shown[i] = game.to_view({i & 1 ? ground.right : ground.left, i & 2 ? ground.bottom : ground.top,
                             i & 4 ? top : bottom});
  }
  return shown;
}

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Strictly inside a convex outline, whichever way round it goes.
bool is_inside(const std::array<Vec2, 4>& outline, Vec2 point) {
  // Each edge adds 1 or -1 by the side on which the point lies, so only 4 or -4 means the same
  // side of all four; three against one gives 2. A point exactly on an edge's line counts as
  // outside.
  int turns = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    const double side = cross(to - from, point - from);
    if (side == 0) return false;
    turns += side > 0 ? 1 : -1;
  }
  return turns == 4 || turns == -4;
}

}  // namespace

Rect upright_on_view(const Game& game, Vec3 foot, const Rect& box) {
  // The box's y goes down but z goes up, hence the minus: a top of -40 lies 40 above the foot.
  return Rect::spanning(game.to_view(foot + Vec3(box.left, 0, -box.top)),
                        game.to_view(foot + Vec3(box.right, 0, -box.bottom)));
}

Rect block_on_view(const Game& game, const Rect& ground, double bottom, double top) {
  const std::array<Vec2, 8> shown = corners_on_view(game, ground, bottom, top);
  // Starts from a real corner, since an empty rectangle would pull the view's origin into the
  // result.
  Rect covered = Rect::spanning(shown[0], shown[0]);
  for (const Vec2 corner : shown) {
    covered = {std::min(covered.left, corner.x), std::min(covered.top, corner.y),
               std::max(covered.right, corner.x), std::max(covered.bottom, corner.y)};
  }
  return covered;
}

bool block_shows_at(const Game& game, const Rect& ground, double bottom, double top, Vec2 point) {
  // Seen from any side, a box is the union of its six faces.
  const std::array<Vec2, 8> shown = corners_on_view(game, ground, bottom, top);
  // The corners go round each face, as is_inside needs: 0, 1, 3, 2 is an outline, while 0, 1, 2, 3
  // would cross itself.
  constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};
  for (const auto& face : kFaces) {
    if (is_inside({shown[face[0]], shown[face[1]], shown[face[2]], shown[face[3]]}, point)) {
      return true;
    }
  }
  return false;
}

}  // namespace radidode
