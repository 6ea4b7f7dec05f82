/*
 * Props show one sprite, flat in 2D and as a billboard shrunk to 0.7 in 3D, and start on a random
 * frame.
 */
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
  SpriteBoard board{.at = position_3d(), .sprite = sprite, .frame = frame};
  if (!in_3d()) return sprite_draw_2d(*this, out, board);

  constexpr double kScaleIn3d = 0.7;  // The racers shrink too.
  const SpriteInfo& picture = out.atlas()[sprite];
  board.size = picture.size * kScaleIn3d;
  // A picture 100 high with its origin at 90 sinks by 10 * 0.7 = 7.
  board.at.z -= (picture.size.y - picture.origin.y) * kScaleIn3d;  // Puts its foot on the ground.
  board.breathing = breathing_;
  sprite_draw(*this, out, board);
}

MiniGame3_Grass::MiniGame3_Grass() : RaceProp(spr_race_grass) { breathing_ = true; }

}  // namespace radidode
