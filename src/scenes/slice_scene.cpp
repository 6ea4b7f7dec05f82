#include "scenes/slice_scene.h"

#include "art/slice.h"
#include "engine/world.h"
#include "minigames/slice/depths.h"
#include "minigames/slice/slice_controller.h"

namespace radidode {

void populate_slice(World& world) {
  auto& picnic = world.spawn<Entity>({});
  picnic.sprite = spr_slice_picnic;
  picnic.depth = slice::kPicnicDepth;
  world.spawn<MiniGame_Controller_SliceGame>({});
}

}  // namespace radidode
