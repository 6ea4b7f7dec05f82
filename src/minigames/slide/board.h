#pragma once

#include "engine/geometry.h"

/// The board has units of its own, and is shown in the scene at a scale that fits the view.
namespace radidode::slide {

inline constexpr double grid_size = 256;  ///< The width of a ball and of a cell.
inline constexpr int kColumns = 6;
inline constexpr int kRows = 6;
inline constexpr double kEntryY = -64;

/// It begins a little above 0, so that the top ball of a full column blocks that column's entry.
inline constexpr Rect kBoard{grid_size, -8, (kColumns + 1) * grid_size, (kRows * grid_size) - 8};

inline constexpr double kBoardScale = 0.3;
inline constexpr Vec2 kBoardCentre{480, 286};  ///< In the scene.

/// Columns count from 1.
constexpr double column_x(int column) { return (column + 0.5) * grid_size; }

inline Vec2 to_scene(Vec2 spot) { return kBoardCentre + (spot - kBoard.centre()) * kBoardScale; }

/// Whether two spots are the same, give or take a few units.
inline bool coincide(Vec2 a, Vec2 b) {
  constexpr double deadzone = 5;
  return Rect::around(a, Vec2(2 * deadzone)).surrounds(b);
}

// From back to front. The balls are at depth 0.
inline constexpr double kGrottoDepth = 10;
inline constexpr double kLintelDepth = -10;
inline constexpr double kDisplayDepth = -20;
inline constexpr double kFireworkDepth = -30;

}  // namespace radidode::slide
