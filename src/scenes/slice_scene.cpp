/*
 * Spawns the picnic and then the controller, which is given no reference to it.
 */
#include "scenes/slice_scene.h"

#include "engine/world.h"
#include "minigames/slice/picnic.h"
#include "minigames/slice/slice_controller.h"

namespace radidode {

void populate_slice(World& world) {
  world.spawn<Picnic>({});
  world.spawn<MiniGame_Controller_SliceGame>({});
}

}  // namespace radidode
