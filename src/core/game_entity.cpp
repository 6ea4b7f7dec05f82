/*
 * Leads an entity to its game through the world's director, which the cast takes to be a `Game`,
 * and works out where it shows in either view.
 */
#include "core/game_entity.h"

#include "core/camera/camera_rig.h"
#include "core/game.h"

namespace radidode {

Game& GameEntity::game() const { return static_cast<Game&>(world().director()); }
GameState& GameEntity::state() const { return game().state; }
const Input& GameEntity::input() const { return game().input; }
Random& GameEntity::random() const { return game().random; }
Hand& GameEntity::hand() const { return game().hand(); }

void GameEntity::update_screen_position() {
  const Vec2 shown_at = game().to_view(position_3d());
  x_2d = shown_at.x;
  y_2d = shown_at.y;
}

// In 3D the box hangs on the camera target and reaches 1485 toward smaller y but 540 toward
// larger; in 2D it is three views wide and high.
bool GameEntity::inCameraView() const {
  if (const CameraTarget* target = game().camera_target()) {
    constexpr Rect kReach{-1344, -1485, 1344, 540};
    return kReach.surrounds(position() - target->position());
  }
  const Rect& view = world().view;
  return Rect::around(view.centre(), view.size() * 3.0).surrounds(position());
}

}  // namespace radidode
