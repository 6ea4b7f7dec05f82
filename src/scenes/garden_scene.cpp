/*
 * Sets up the fixed part of the garden, which needs nothing from the save: first the land, then
 * the water, then the props, the weather and the controllers. Positions are written out by hand,
 * so neighbouring pieces have to be moved together.
 */
#include "scenes/garden_scene.h"

#include "art/scenery.h"
#include "core/game.h"
#include "garden/layout/block.h"
#include "garden/layout/garden_layout.h"
#include "garden/plants/starter_bush.h"
#include "garden/props/statue.h"
#include "garden/scenery/backdrop.h"
#include "garden/scenery/ground_tile.h"
#include "garden/water/stream.h"
#include "garden/weather.h"
#include "minigames/frame/chooser.h"
#include "services/bulletin/billboard.h"
#include "services/npcs/visitors.h"
#include "store/store_controller.h"

namespace radidode {
namespace {

void add_land(World& world) {
  world.spawn<background_2d>({}, spr_lawn);
  world.spawn<GardenAddRightGarden>(kDesignSize / 2.0);
  // The garden is two screens wide and two high, with a block for each. The corner (1, 0) gives
  // the one a full design width to the right of the first.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    world.spawn<Block>(corner * kDesignSize);
  }
  world.spawn<GroundTile>({310, 152}, BG_Dirt1);
  world.spawn<GroundTile>({620, 146}, BG_Dirt1);
}

void add_water(World& world) {
  // Rectangles are given by their edges, so the falls measure 64 by 64. They end at y = 604, where
  // the sea begins, which leaves neither gap nor overlap between the two.
  constexpr Rect kFalls{464, 540, 528, 604};
  constexpr Rect kSea{0, 604, 1920, 1080};
  world.spawn<Waterfall>({564, 378});
  world.spawn<BankedPond>({500, 444});
  world.spawn<mask_river>({496, 492});
  world.spawn<Waterfall2>({496, 540});
  for (const Rect& area : {kFalls, kSea}) world.spawn<OpenWater>(area.origin(), area.size());

  world.spawn<GroundTile>({440, 420}, BG_WaterH);
  world.spawn<GroundTile>({560, 434}, BG_WaterHD);
  world.spawn<GroundTile>({478, 400}, BG_WaterD);
  world.spawn<GroundTile>({496, 660}, BG_WaterV);
}

}  // namespace

void populate_garden(Game& game) {
  World& world = game.world;
  add_land(world);
  add_water(world);
  world.spawn<StoneDude>({300, 130});
  world.spawn<BG_Bush2>({780, 300});
  world.spawn<Billboard>({620, 130});
  world.spawn<Weather>({});
  world.spawn<GameRoom>({});
  admit_visitors(game);
  world.spawn<StoreController>({});
}

}  // namespace radidode
