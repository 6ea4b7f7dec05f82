#pragma once

#include "core/game_state.h"
#include "engine/entity.h"

namespace radidode {

class Game;
class Input;
class Random;

/// From the lowest to the topmost.
enum class Overlay {
  none,
  bulletin,
  game_over,
  pause,
  introduction,
  keyboard,
  main_menu,
  tutorial,
  turn_prompt,
};

/// An entity of this game: it knows the game, and where it shows in either view.
class GameEntity : public Entity {
 public:
  /// Where the position shows, in the coordinates of `Game::view_pointer`.
  double x_2d = 0;
  double y_2d = 0;

  Game& game() const;
  GameState& state() const;
  const Input& input() const;
  Random& random() const;

  bool in_3d() const { return state().D3D_Enable; }
  Vec3 position_3d() const { return {x, y, z}; }

  void update_screen_position();
  Vec2 screen_position() const { return {x_2d, y_2d}; }
  /// The sprite's frame centred on the screen position: what a double tap must hit.
  Rect screen_box() const { return Rect::around(screen_position(), size()); }

  /// Lower on the map is nearer, and drawn later.
  void set_depth() { depth = -y; }
  /// Whether it is near enough to the view to be worth drawing.
  bool inCameraView() const;

  /// The overlay that this entity is, or is a part of.
  virtual Overlay overlay() const { return Overlay::none; }
};

}  // namespace radidode
