#include "minigames/race/scenery.h"

#include "art/race.h"
#include "core/camera/billboard.h"
#include "core/game.h"

namespace radidode {

void RaceProp::create() {
  frame = random().whole(0, game().host.atlas()[sprite].frame_count - 1);
  set_depth();
}

void RaceProp::draw(DrawList& out) {
  const SpriteInfo& picture = out.atlas()[sprite];
  SpriteBoard board{.at = position_3d(), .sprite = sprite, .frame = frame};
  if (!in_3d()) return sprite_draw_2d(*this, out, board);
  board.at.z -= picture.size.y - picture.origin.y;  // Its foot is above the picture's lower edge.
  board.breathing = breathing_;
  sprite_draw(*this, out, board);
}

MiniGame3_Grass::MiniGame3_Grass() : RaceProp(spr_race_grass) { breathing_ = true; }

}  // namespace radidode
