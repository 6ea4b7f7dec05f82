/*
 * Spawns the grotto, a wall placed from the board's rectangle, and the controller.
 */
#include "scenes/slide_scene.h"

#include "engine/world.h"
#include "minigames/slide/ball.h"
#include "minigames/slide/board.h"
#include "minigames/slide/grotto.h"
#include "minigames/slide/slide_controller.h"

namespace radidode {

void populate_slide(World& world) {
  // Moved down by its own height, the copy begins where the board ends.
  const Rect floor = slide::kBoard.moved({0, slide::kBoard.height()});
  world.spawn<Grotto>({});
  world.spawn<Minigame4_Wall>(slide::to_scene(floor.origin()), floor);
  world.spawn<Minigame4_Controller>({});
}

}  // namespace radidode
