#pragma once

#include "core/game_entity.h"
#include "core/records.h"

namespace radidode {

struct GardenData;

/// What the core asks of the layer that knows every class.
class Stage {
 public:
  virtual ~Stage() = default;

  /// Spawns the `Hand`, the first entity of every scene.
  virtual void spawn_hand(Game& game) = 0;
  /// Spawns all that the current scene holds besides its `Hand`.
  virtual void populate(Game& game) = 0;
  virtual void rebuild_garden(Game& game, const GardenData& garden) = 0;
  /// The menu, the pause overlay or the game-over overlay.
  virtual void open(Game& game, Overlay overlay) = 0;
  /// What surrounds the scene in 3D, if anything. It is destroyed with the camera rig.
  virtual Handle<Entity> create_backdrop(Game& game) = 0;

  virtual void take_out(Game& game, const VazudRecord& creature) = 0;
  virtual void take_out(Game& game, const Packed<FruitRecord>& fruit) = 0;
  virtual void take_out(Game& game, const Packed<ItemRecord>& item) = 0;
};

}  // namespace radidode
