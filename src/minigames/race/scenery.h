#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Something that stands beside the track: a tree, a flag, a grandstand.
class RaceProp : public GameEntity {
 public:
  /// With no `animation_speed` it keeps one of its frames, drawn at random.
  explicit RaceProp(Sprite picture, double animation_speed = 0) {
    sprite = picture;
    frame_speed = animation_speed;
  }

 protected:
  bool breathing_ = false;

 private:
  void create() override;
  void draw(DrawList& out) override;
};

class MiniGame3_Grass : public RaceProp {
 public:
  MiniGame3_Grass();
};

}  // namespace radidode
