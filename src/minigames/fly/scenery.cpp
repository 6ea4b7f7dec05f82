#include "minigames/fly/scenery.h"

#include "art/fly.h"
#include "core/game.h"
#include "minigames/fly/catapult.h"
#include "minigames/fly/controller.h"
#include "minigames/fly/flyer.h"
#include "minigames/fly/layers.h"

namespace radidode {
namespace {

/// A strip as wide as the scene, repeated without end.
struct Band {
  Sprite picture;
  double top;
  double pace;  ///< Its share of the distance flown: the farther, the slower.
};

constexpr std::array<Band, 4> kBands{{
    {spr_fly_clouds, 70, 0.02},
    {spr_fly_mountains, 290, 0.04},
    {spr_fly_hills, 395, 0.1},
    {spr_fly_woods, 465, 0.24},
}};

}  // namespace

void SkyDecoration::start_drifting(Sprite picture, double difficulty) {
  sprite = picture;
  frame = random().whole(0, 2);
  depth = depth_of(FlyLayer::decorations);
  direction = 180;
  speed = random().whole(4, 6) + difficulty;
}

void SkyDecoration::end_step() {
  if (centred_box().right < 0) destroy();
}

void MiniGame2_Cl::create() {
  start_drifting(spr_fly_cloud, controller_.time);
  scale = Vec2(random().below(2));
}

void MiniGame2_L::create() {
  start_drifting(spr_fly_gust, controller_.time);
  alpha = 0.5;
  visible = controller_.abb;
}

void FlyLandscape::create() { depth = depth_of(FlyLayer::landscape); }

void FlyLandscape::step() {
  if (airborne_flyer(world()) != nullptr) distance_flown_ += kCatapultRetreat + controller_.time;
}

void FlyLandscape::draw(DrawList& out) {
  const Vec2 scene = game().traits().size;
  out.sprite(spr_fly_sky, {});
  for (const Band& band : kBands) {
    const double left = -std::fmod(distance_flown_ * band.pace, scene.x);
    out.sprite(band.picture, {left, band.top});
    out.sprite(band.picture, {left + scene.x, band.top});
  }
  if (distance_flown_ < scene.x) out.sprite(spr_fly_hilltop, {-distance_flown_, scene.y});
}

}  // namespace radidode
