/*
 * Recreates the ground tiles, grass and bushes of a saved garden, each list from its last row to
 * its first.
 */
#include "scenes/props_rebuild.h"

#include "garden/props/bush.h"
#include "garden/props/grass.h"
#include "garden/props/paving_tile.h"
#include "scenes/restore.h"

namespace radidode {

void rebuild_ground_cover(Game& game, const GardenData& garden) {
  restore_all<ground_object>(game, garden.tiles);
  restore_all<Grass>(game, garden.grass);
}

void rebuild_bushes(Game& game, const GardenData& garden) {
  // Until this flag is set, bush rows are ignored even if the save holds some.
  if (!game.state.originalbushescreated) return;
  restore_all<bush_wide>(game, garden.wide_bushes);
  restore_all<bush_tall>(game, garden.tall_bushes);
  restore_all<bush>(game, garden.square_bushes);
}

}  // namespace radidode
