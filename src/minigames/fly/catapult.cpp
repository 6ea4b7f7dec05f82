/*
 * Launches the creature and clears the catapult away once the creature has left its seat. Each
 * part looks for the airborne flyer itself, sets the flyer's launch timer a single time, and then
 * turns, slides left and fades until it destroys itself.
 */
#include "minigames/fly/catapult.h"

#include "core/game.h"
#include "minigames/fly/flyer.h"

namespace radidode {

CatapultPart::CatapultPart(Sprite picture, FlyLayer layer, Mount mount) : mount_(mount) {
  constexpr double kCocked = 30;
  sprite = picture;
  depth = depth_of(layer);
  angle = kCocked;
}

void CatapultPart::step() {
  if (MiniGame2_Vazud* flyer = airborne_flyer(world())) {
    if (!std::exchange(done, true)) flyer->set_timer(MiniGame2_Vazud::Timer::launch, 1);
    swing_away();
  }
  if (input().held(Key::o)) angle += 1;
  if (input().held(Key::p)) angle -= 1;
}

void CatapultPart::swing_away() {
  constexpr double kSwing = 5;
  constexpr double kFade = 0.02;
  angle -= kSwing;
  x -= kCatapultRetreat;
  alpha -= kFade;
  // From an alpha of 1 this takes about 50 frames, in which the part slides some 750 to the left.
  if (alpha < kFade) destroy();
}

void CatapultPart::draw(DrawList& out) {
  out.sprite(sprite, position(),
             {.angle = mount_ == Mount::on_axle ? angle : 0, .paint = {kWhite, alpha}});
}

// The arm takes the basket's angle, so that the two turn as one.
void cata3_MiniGame2::create() { world().spawn<cata4_MiniGame2>(position()).angle = angle; }

}  // namespace radidode
