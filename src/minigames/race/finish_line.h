#pragma once

#include "core/game_entity.h"

namespace radidode {

class MiniGame3_Race_Controller;
class Racer;

/// Gives the places and the record, and ends the race when the player's racer arrives.
class MiniGame3_Finishline : public GameEntity {
 public:
  explicit MiniGame3_Finishline(MiniGame3_Race_Controller& race) : race_(race) {}

 private:
  void create() override;
  void collisions() override;
  void draw(DrawList& out) override;

  void give_place(Racer& racer);

  MiniGame3_Race_Controller& race_;
  int place = 0;  ///< The last that was given.
};

}  // namespace radidode
