#pragma once

#include <optional>

#include "core/game_entity.h"
#include "engine/draw_list.h"

namespace radidode {

/// A sprite's whole frame, stretched to a size.
struct SpriteBoard {
  Vec3 at{};  ///< The middle of its bottom edge.
  Sprite sprite = kNoSprite;
  std::optional<Vec2> size;  ///< The sprite's own when empty.
  double frame = 0;
  Paint paint = kWhite;
  bool mirrored = false;
  bool breathing = false;
};

/// How much wider and taller than at rest a breathing picture is at that tick.
Vec2 shd_breathing(double time);

// These three draw nothing while the caller is out of the camera's reach.

/// Upright in 3D, facing the side from which the camera looks.
void sprite_draw(const GameEntity& caller, DrawList& out, const SpriteBoard& board);
/// Lying in 3D, centred on `at`.
void sprite_draw_ground(const GameEntity& caller, DrawList& out, const SpriteBoard& board);
/// In 2D, with the sprite's origin `at.z` above the point.
void sprite_draw_2d(const GameEntity& caller, DrawList& out, const SpriteBoard& board);

/// As `sprite_draw_ground`, however far away.
void floor_draw(DrawList& out, const SpriteBoard& board);

}  // namespace radidode
