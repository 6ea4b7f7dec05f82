#include "scenes/fly_scene.h"

#include "core/game.h"
#include "minigames/fly/catapult.h"
#include "minigames/fly/controller.h"
#include "minigames/fly/flyer.h"
#include "minigames/fly/scenery.h"

namespace radidode {

void populate_fly(World& world) {
  // Far enough to the right for the basket to be clear of the touch stick.
  constexpr Vec2 kAxle{370, 350};
  constexpr Vec2 kBasket{257, 421};
  constexpr std::array<Vec2, 7> kClouds{
      {{220, 130}, {640, 220}, {930, 110}, {1350, 270}, {1750, 140}, {2200, 230}, {2700, 120}}};

  const auto& controller = world.spawn<MiniGame2_P_Controller>({});
  world.spawn<FlyLandscape>({}, controller);
  for (const Vec2 place : kClouds) world.spawn<MiniGame2_Cl>(place, controller);
  world.spawn<MiniGame2_Vazud>(kBasket, controller);
  world.spawn<cata_MiniGame2>(kAxle);
  world.spawn<cata3_MiniGame2>(kAxle);
  world.spawn<cata2_MiniGame2>(kAxle);
}

}  // namespace radidode
