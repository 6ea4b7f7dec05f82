#pragma once

#include "core/game_entity.h"
#include "minigames/frame/arcade_piece.h"
#include "minigames/slice/waves.h"

namespace radidode {

class MiniGame_Controller_SliceGame;

/// What whole fruit and their pieces share: the flight, the shadow, and falling apart.
class FlyingFruit : public GameEntity, public ArcadePiece {
 protected:
  explicit FlyingFruit(MiniGame_Controller_SliceGame& controller);

  MiniGame_Controller_SliceGame& controller() const { return controller_; }
  bool has_fallen_out() const;
  bool touches_blade() const;
  /// Gives way to two pieces of that generation, which fly apart and `kick` faster upwards.
  void split(int generation, double kick);

 private:
  void draw(DrawList& out) override;

  MiniGame_Controller_SliceGame& controller_;  ///< It lasts as long as the scene.
};

/// A whole fruit, or TNT.
class MiniGame3_Slice_Fruit : public FlyingFruit {
 public:
  MiniGame3_Slice_Fruit(MiniGame_Controller_SliceGame& controller, const Toss& toss);

  bool is_tnt() const { return !juice_; }

 private:
  void step() override;
  void collisions() override;

  std::optional<Juice> juice_;
};

/// A half of a fruit, or a half of such a piece.
class MiniGame3_Slice_FruitSliced : public FlyingFruit {
 public:
  MiniGame3_Slice_FruitSliced(MiniGame_Controller_SliceGame& controller, int generation);

 private:
  void step() override;
  void collisions() override;

  int times_sliced;
  int counter = 0;  ///< Its age in frames, until it is old enough to cut.
};

}  // namespace radidode
