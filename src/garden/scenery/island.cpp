/*
 * Builds the sea's waves and the island itself. The island is a lawn with slopes hung round it:
 * two long shores with a corner at either end, two plain sides, then one floor picture per
 * segment. Waves sit on a regular grid of cells, so the same area, shift and scale give the same
 * crests.
 */
#include "garden/scenery/island.h"

#include "art/scenery.h"
#include "engine/solids.h"
#include "garden/scenery/levels.h"

namespace radidode {
namespace {

/// Runs along the lawn's edge and slopes down to the sea bed, `outward` from it.
void draw_skirt(DrawList& out, Vec2 from, Vec2 to, Vec2 outward) {
  constexpr double kPieceLength = 480;  // Half the picture; either half joins either.
  // Rounds down, so long pieces are stretched: 1200 gives two of 600. A side under 480 still gets
  // one piece, which also avoids dividing by zero.
  const int pieces = std::max(1, static_cast<int>(distance_between(from, to) / kPieceLength));
  const Vec2 stride = (to - from) / static_cast<double>(pieces);
  for (int i = 0; i < pieces; ++i) {
    const Vec2 start = from + stride * static_cast<double>(i);
    const Vec2 end = start + stride;
    out.quad({.sprite = spr_island_skirt, .part = Rect::at({0.5 * (i % 2), 0}, {0.5, 1})},
             {Vec3(start, kLawnLevel), Vec3(end, kLawnLevel), Vec3(end + outward, kSeaBedLevel),
              Vec3(start + outward, kSeaBedLevel)});
  }
}

void draw_corner(DrawList& out, Vec2 corner, Vec2 outward) {
  // The lawn corner is at -1 and its two neighbours at -64, so the tip must be at -127 for all
  // four to share a plane.
  constexpr double kTipLevel = 2 * kSeaBedLevel - kLawnLevel;  // Keeps the piece flat.
  out.quad({.sprite = spr_island_corner},
           {Vec3(corner, kLawnLevel), Vec3(corner + Vec2(outward.x, 0), kSeaBedLevel),
            Vec3(corner + outward, kTipLevel), Vec3(corner + Vec2(0, outward.y), kSeaBedLevel)});
}

/// The back or the front, with its two corners.
void draw_long_shore(DrawList& out, Vec2 left, Vec2 right, Vec2 outward) {
  draw_corner(out, left, {-outward.x, outward.y});
  draw_corner(out, right, outward);
  draw_skirt(out, left, right, {0, outward.y});
}

}  // namespace

void draw_waves(DrawList& out, const Rect& area, const Waves& waves) {
  constexpr Vec2 kCrests[] = {{0.25, 0.2}, {0.75, 0.75}};
  // Bounds the work for a huge area: 40 by 40 cells make 3200 crests.
  constexpr double kMostCells = 40;
  const Vec2 cell = kWavePeriod * waves.scale;
  // Starts at least a cell before the edge, to leave room for a shift of up to one cell. With
  // cells of 130, an edge at 300 starts at 130, and a length of 960 gets 10 cells, reaching 1430.
  const auto first = [](double edge, double step) { return (std::floor(edge / step) - 1) * step; };
  const auto count = [=](double length, double step) {
    return static_cast<int>(std::clamp(length / step + 3, 0.0, kMostCells));
  };
  const Vec2 start = Vec2(first(area.left, cell.x), first(area.top, cell.y)) + waves.shift;

  const auto level = out.at_height(kSeaLevel);
  for (int row = 0; row < count(area.height(), cell.y); ++row) {
    for (int column = 0; column < count(area.width(), cell.x); ++column) {
      for (const Vec2 crest : kCrests) {
        out.sprite(spr_wave, start + (Vec2(column, row) + crest) * cell,
                   {.scale = waves.scale, .paint = waves.paint});
      }
    }
  }
}

void draw_island(DrawList& out, const Island& island) {
  const double right = island.size.x * island.segments;
  const double front = island.size.y;
  const Vec2 shore = island.shore;
  draw_long_shore(out, {0, 0}, {right, 0}, {shore.x, -shore.y});
  draw_skirt(out, {0, 0}, {0, front}, {-shore.x, 0});
  draw_skirt(out, {right, front}, {right, 0}, {shore.x, 0});
  draw_long_shore(out, {0, front}, {right, front}, shore);
  for (int i = 0; i < island.segments; ++i) {
    draw_floor(out, {.sprite = island.floor}, Rect::at({island.size.x * i, 0}, island.size),
               kLawnLevel);
  }
}

}  // namespace radidode
