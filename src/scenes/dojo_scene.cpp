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
    {spr_dojo_bamboo, {30, 150}, {30, 6}},
    {spr_dojo_bamboo, {930, 150}, {930, 6}},
    {spr_dojo_bamboo, {112, 166}, {110, 10}},
    {spr_dojo_bamboo, {848, 166}, {850, 10}},
    {spr_dojo_hall, {480, 196}, {480, 0}},
    {spr_dojo_lantern, {160, 250}, {205, 40}},
    {spr_dojo_lantern, {800, 250}, {755, 40}},
    {spr_dojo_gong, {68, 286}, {150, 110}},
    {spr_dojo_dummy, {892, 286}, {810, 110}},
});

}  // namespace

void populate_dojo(Game& game) {
  World& world = game.world;
  world.spawn<background_2d>({}, spr_dojo_yard);
  for (const DojoProp::Placing& placing : kCourtyard) world.spawn<DojoProp>({}, placing);
  world.spawn<minigameDojo_platformBack>(kRingCentre);
  world.spawn<minigameDojo_platform>(kRingCentre);
  world.spawn<dojo_controller>({});
}

}  // namespace radidode
