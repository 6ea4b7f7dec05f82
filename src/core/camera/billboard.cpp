/*
 * Draws a SpriteBoard as a wall standing in 3D, as a patch of floor or as a flat 2D sprite. The
 * size comes from the board, or from the atlas when the board has none. The caller decides whether
 * there is anything to draw and, for upright and 2D pictures, gives the tick for the breathing.
 */
#include "core/camera/billboard.h"

#include "engine/solids.h"

namespace radidode {
namespace {

Texture texture_of(const SpriteBoard& board) {
  return {.sprite = board.sprite, .frame = board.frame, .paint = board.paint};
}

/// Negative across when mirrored.
Vec2 shown_size(const GameEntity& caller, const DrawList& out, const SpriteBoard& board) {
  Vec2 size = board.size.value_or(out.atlas()[board.sprite].size);
  if (board.breathing) size *= shd_breathing(caller.state().game_shader_tick);
  return board.mirrored ? Vec2(-size.x, size.y) : size;
}

}  // namespace

Vec2 shd_breathing(double time) {
  constexpr double kFramesPerBreath = 150;
  constexpr Vec2 kSwell{-0.015, 0.022};
  return 1.0 + kSwell * std::sin(to_radians(360 * time / kFramesPerBreath));
}

void sprite_draw(const GameEntity& caller, DrawList& out, const SpriteBoard& board) {
  if (!caller.inCameraView()) return;
  const Vec2 size = shown_size(caller, out, board);
  // Negative for a mirrored board, so the wall's two ends change places and the texture runs the
  // other way.
  const Vec2 half{size.x / 2, 0};
  const Vec2 foot(board.at);
  draw_wall(out, texture_of(board), foot - half, foot + half, board.at.z, board.at.z + size.y);
}

void sprite_draw_ground(const GameEntity& caller, DrawList& out, const SpriteBoard& board) {
  if (caller.inCameraView()) floor_draw(out, board);
}

void sprite_draw_2d(const GameEntity& caller, DrawList& out, const SpriteBoard& board) {
  if (!caller.inCameraView()) return;
  // In 2D y grows downward, so the height is taken off it.
  out.sprite(board.sprite, {board.at.x, board.at.y - board.at.z},
             {.frame = board.frame,
              .scale = shown_size(caller, out, board) / out.atlas()[board.sprite].size,
              .paint = board.paint});
}

void floor_draw(DrawList& out, const SpriteBoard& board) {
  const Vec2 size = board.size.value_or(out.atlas()[board.sprite].size);
  draw_floor(out, texture_of(board), Rect::around(Vec2(board.at), size), board.at.z);
}

}  // namespace radidode
