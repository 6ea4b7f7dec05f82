#pragma once

#include "core/stage.h"

namespace radidode {

/// The one place that knows every class of the game.
class Scenes final : public Stage {
 public:
  // scenes.cpp
  void spawn_hand(Game& game) override;
  void populate(Game& game) override;
  void open(Game& game, Overlay overlay) override;
  Handle<Entity> create_backdrop(Game& game) override;

  // garden_rebuild.cpp
  void rebuild_garden(Game& game, const GardenData& garden) override;
  void take_out(Game& game, const VazudRecord& creature) override;
  void take_out(Game& game, const Packed<FruitRecord>& fruit) override;
  void take_out(Game& game, const Packed<ItemRecord>& item) override;
};

}  // namespace radidode
