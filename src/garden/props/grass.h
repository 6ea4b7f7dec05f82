#pragma once

#include "core/game_entity.h"
#include "core/save/save_data.h"

namespace radidode {

/// A tuft. Tufts spread over the lawn, and many of them spoil the creatures' mood.
class Grass : public GameEntity, public GrassRecord, public Persistent {
 public:
  bool in_inventory = false;  ///< Only carried along.

 private:
  void create() override;
  void end_step() override;
  void save_to(GardenData& garden) const override;
};

/// A creature's chance, in one frame, of sowing a tuft somewhere. It takes grass to make grass.
void seed_grass(Game& game);

}  // namespace radidode
