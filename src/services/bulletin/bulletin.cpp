#include "services/bulletin/bulletin.h"

#include "core/game.h"

namespace radidode {

void open_bulletin(Game& game, BulletinMode mode) {
  if (!game.is_open(Overlay::bulletin)) game.world.spawn<Bulletin>({}, mode);
}

}  // namespace radidode
