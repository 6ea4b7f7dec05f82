#include "scenes/race_scene.h"

#include "core/game.h"
#include "minigames/race/finish_line.h"
#include "minigames/race/player_racer.h"
#include "minigames/race/race_controller.h"
#include "minigames/race/racecourse_layout.h"
#include "minigames/race/rival_racer.h"

namespace radidode {

void populate_race(Game& game) {
  // From the player's lane, which is the nearest so that no rival hides it. No two are level, so
  // each has a lane of its own on every leg.
  constexpr std::array<Vec2, 6> kRivalLanes{
      {{-156, -21}, {-104, -7}, {-52, -42}, {52, -35}, {104, -14}, {156, -28}}};

  World& world = game.world;
  auto& race = world.spawn<MiniGame3_Race_Controller>({});
  const RaceCourse& course = race.course();
  for (const Vec2 lane : kRivalLanes) world.spawn<MiniGame3_Race_Deze>(course.start() + lane, race);
  world.spawn<MiniGame3_P_Deze>(course.start(), race);
  world.spawn<MiniGame3_Finishline>(course.finish(), race);
  lay_out_racecourse(game, course);
}

}  // namespace radidode
