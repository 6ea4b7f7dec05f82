#pragma once

#include <array>

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {

class Swap;

/// Each colour has a cut of its own: the sprite's frame with the same index.
inline constexpr std::array<Color, 8> kJewelColors{{{7, 193, 37},
                                                    {211, 196, 0},
                                                    {25, 69, 252},
                                                    {204, 0, 0},
                                                    {0, 236, 229},
                                                    {104, 0, 183},
                                                    {194, 127, 0},
                                                    {255, 255, 255}}};

/// An unseen stretch of the board that balls come to rest on.
class Minigame4_Wall : public Entity {
 public:
  explicit Minigame4_Wall(const Rect& board_area) : area(board_area) { visible = false; }

  Rect area;  ///< In board units.
};

/// A jewel on the board. It lives in board units; its position is only where that shows.
class Minigame4_Ball : public GameEntity, public ArcadePiece {
 public:
  Minigame4_Ball(Swap& swap, Vec2 spot);

  Color v_color;
  bool falling = true;
  bool destroyme = false;  ///< The marker shows.

  Vec2 spot() const { return spot_; }
  /// Starts the countdown to its removal. Marking it again does not put that off.
  void mark();

 private:
  enum class Timer { show_marker, remove };

  void create() override;
  void timer_fired(TimerId timer) override;
  void pointer_events() override;
  void step() override;
  void draw(DrawList& out) override;

  void put_at(Vec2 spot);
  bool is_supported() const;
  void fall();
  void take_part_in_swap();
  void draw_twinkle(DrawList& out) const;

  Swap& swap_;  ///< The controller's, which lasts as long as the scene.
  Vec2 spot_;
  bool marked_ = false;
  bool ready = false;  ///< To move to the spot below in the next frame.
  double ready_x = 0;
  double ready_y = 0;
  double twinkle_lead_ = 0;  ///< Frames; no two jewels twinkle together.
};

}  // namespace radidode
