#pragma once

// Where everything stands. The 3D camera cuts off the near left corner, so play keeps to the right.

#include <array>

#include "engine/geometry.h"

namespace radidode::booth {

/// The cards ride the ellipse in this box. The floor's picture shows it, the lanes and the rug.
inline constexpr Rect kCardLoop{310, 200, 730, 490};
inline constexpr std::array<Vec2, 3> kTokenPlaces{{{870, 235}, {870, 345}, {870, 455}}};
/// Keeps the spectator clear of the farthest lane.
inline constexpr Rect kSpectatorRug{120, 96, 280, 166};

inline constexpr Vec2 kBoardPlace{540, 136};
inline constexpr Vec2 kClockPlace{420, 90};
inline constexpr Vec2 kScorePlace{660, 80};
inline constexpr std::array<Vec2, 2> kBalloonPlaces{{{64, 160}, {850, 146}}};

}  // namespace radidode::booth
