/*
 * Picks a tile's plain or grey picture by its colour, and draws it at sea height once it lies
 * beyond the lawn's front.
 */
#include "garden/scenery/ground_tile.h"

#include "engine/draw_list.h"
#include "garden/scenery/levels.h"

namespace radidode {

GroundTile::GroundTile(const GroundTileKind& kind, Color cc) {
  sprite = cc == kWhite ? kind.normal : kind.alternate;
  tint = cc;
  depth = kGroundTileDepth;
}

void GroundTile::draw(DrawList& out) {
  const auto level = out.at_height(y > state().garden_height ? kSeaLevel : 0);
  Entity::draw(out);
}

}  // namespace radidode
