#pragma once

#include "minigames/rock_paper_scissors/booth_entity.h"

namespace radidode {

/// The fairground in 2D: its floor, and the upper part of the scoreboard along the top.
class BoothBackdrop : public GameEntity {
  void create() override;
  void draw(DrawList& out) override;
};

/// A thin wall that shows in 3D only.
class BoothWall : public BoothEntity {
 protected:
  enum class Run { across, away };

  BoothWall(Sprite face, Run run) : run_(run) { sprite = face; }

 private:
  void draw(DrawList& out) override;

  Run run_;
};

/// It puts up the 3D clock and score in line with the flat ones, which must exist before it.
class MiniGame1_Board : public BoothWall {
 public:
  MiniGame1_Board();

 private:
  void create() override;
};

class MiniGame1_FenceFront : public BoothWall {
 public:
  MiniGame1_FenceFront();
};

class MiniGame1_FenceSide : public BoothWall {
 public:
  MiniGame1_FenceSide();
};

class BoothBalloons : public BoothEntity {
  void draw(DrawList& out) override;
};

}  // namespace radidode
