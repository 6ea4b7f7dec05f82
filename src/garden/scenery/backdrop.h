#pragma once

#include "core/game_entity.h"

namespace radidode {

/// The island and its sea in 3D. It brings the sky, and takes it away again.
class BACKGROUND : public GameEntity {
 public:
  /// The picture is stretched over the size. A garden with its right segment shows it twice.
  BACKGROUND(Sprite floor, Vec2 island_size) : floor_(floor), island_size_(island_size) {}

 private:
  void create() override;
  void destroyed() override;
  void draw(DrawList& out) override;

  void draw_sea(DrawList& out) const;

  Sprite floor_;
  Vec2 island_size_;
};

/// The island and its sea in 2D.
class background_2d : public GameEntity {
 public:
  explicit background_2d(Sprite floor) : floor_(floor) {}

 private:
  void create() override;
  void draw(DrawList& out) override;

  Sprite floor_;
  double offset = 0;  ///< How far the waves have slid.
};

}  // namespace radidode
