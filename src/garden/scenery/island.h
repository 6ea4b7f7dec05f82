#pragma once

// The sea and the island in it. A flat view ignores heights, so both views draw them alike.

#include "engine/draw_list.h"

namespace radidode {

inline constexpr Color kDaySea = Color::hex(0x46b4dd);

/// The waves repeat after this distance, across and down.
inline constexpr double kWavePeriod = 130;

struct Waves {
  Vec2 shift{};
  Vec2 scale{1, 1};  ///< Of the whole pattern.
  Paint paint = kWhite;
};

/// Scatters wave crests over at least that part of the sea.
void draw_waves(DrawList& out, const Rect& area, const Waves& waves);

struct Island {
  Sprite floor = kNoSprite;
  Vec2 size{};       ///< Of one segment, which the floor's picture covers once.
  int segments = 1;  ///< Side by side.
  Vec2 shore{};      ///< How far the slopes reach out, sideways and to the front.
};

/// Its far left corner is at (0, 0).
void draw_island(DrawList& out, const Island& island);

}  // namespace radidode
