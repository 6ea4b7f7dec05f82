#pragma once

#include "minigames/rock_paper_scissors/booth_entity.h"
#include "minigames/rock_paper_scissors/rules.h"

namespace radidode {

/// The image of a judged token. It spins and flies off, or after a loss it sags and vanishes.
class MiniGame1_Yay : public BoothEntity {
 public:
  MiniGame1_Yay(Sprite token, FlipStyle style) : style_(style) {
    sprite = token;
    scale.x = 0;
  }

 private:
  void step() override;

  void spin();
  void tumble();

  FlipStyle style_;
  int age_ = 0;
};

}  // namespace radidode
