/*
 * Runs the creature that watches the game: it idles, sometimes flies, and cries when a token
 * touches it. The rug's edges count as walls to it, on top of those that Vazud knows.
 */
#include "minigames/rock_paper_scissors/spectator.h"

#include "core/game.h"
#include "minigames/frame/arcade_creature.h"
#include "minigames/rock_paper_scissors/pieces.h"

namespace radidode {

void MiniGame1_Vazud::create() {
  record() = arcade_creature(game());
  sprite = spr_front_still;
  frame_speed = kFrameSpeed;
}

void MiniGame1_Vazud::step() {
  set_depth();
  choose_idle_action(/*moods=*/true);
  flutter();
  SpriteActions();
}

void MiniGame1_Vazud::collisions() {
  // Each round must take away the token it found, or the loop would find it again without end.
  while (auto* token = world().touching<MiniGame2_Tri>(shape())) {
    token->destroy();
    sprite = spr_cry;
  }
}

bool MiniGame1_Vazud::is_wall_at(Vec2 point) const {
  return Vazud::is_wall_at(point) || world().touching<RugEdge>(point) != nullptr;
}

void MiniGame1_Vazud::flutter() {
  constexpr double kTakeOffOdds = 2000;
  constexpr double kFlightLength = 600;
  constexpr double kHighestEarthboundLevel = 7;
  constexpr double kPointsPerClimbFrame = 500;
  if (random().one_in(kTakeOffOdds)) {
    flying = true;
    vsleep = kFlightLength;
  }
  if (flying && flylevel > kHighestEarthboundLevel) {
    // The exchange lets the speed be set on the first frame of a climb alone: a vflystat of 1000
    // gives 2.
    if (!std::exchange(vjumped, true)) v_flying = vflystat / kPointsPerClimbFrame;
    climb_or_sink();
  }
  // At level 7 or below there is no climb, so on the ground the flight ends in the frame that
  // began it.
  if (z == 0) flying = false;
}

}  // namespace radidode
