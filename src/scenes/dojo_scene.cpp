/*
 * Fills the world for a dojo match: the backdrop, the courtyard's props in their table's order,
 * the ring and lastly the controller.
 */
#include "scenes/dojo_scene.h"

#include "art/dojo.h"
#include "core/game.h"
#include "garden/scenery/backdrop.h"
#include "minigames/dojo/arena.h"
#include "minigames/dojo/match.h"

namespace radidode {
namespace {

/// From back to front; all are drawn behind the ring.
constexpr auto kCourtyard = std::to_array<DojoProp::Placing>({
    {spr_dojo_bamboo, {30, 150}, {20, 6}, 0.8},
    {spr_dojo_bamboo, {930, 150}, {940, 6}, 0.8},
    {spr_dojo_bamboo, {112, 166}, {100, 10}, 0.7},
    {spr_dojo_bamboo, {848, 166}, {860, 10}, 0.7},
    {spr_dojo_hall, {480, 196}, {480, 0}, 0.72},
    {spr_dojo_lantern, {160, 250}, {235, 50}, 1.05},
    {spr_dojo_lantern, {800, 250}, {725, 50}, 1.05},
    {spr_dojo_gong, {68, 286}, {140, 130}, 1},
    {spr_dojo_dummy, {892, 286}, {820, 130}, 1},
});

}  // namespace

void populate_dojo(Game& game) {
  World& world = game.world;
  world.spawn<background_2d>({}, spr_dojo_yard);
  // The courtyard is symmetrical about x = 480: the x values of facing props add up to 960, as 30
  // and 930 do. Moving one side means moving the other.
  for (const DojoProp::Placing& placing : kCourtyard) world.spawn<DojoProp>({}, placing);
  world.spawn<minigameDojo_platformBack>(kRingCentre);
  world.spawn<minigameDojo_platform>(kRingCentre);
  world.spawn<dojo_controller>({});
}

}  // namespace radidode
