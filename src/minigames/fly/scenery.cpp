#include "minigames/fly/scenery.h"

#include <algorithm>
#include <cmath>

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

/// Over `area`, which may reach beyond the scene on any side.
void draw_sky(DrawList& out, const Rect& area, Vec2 scene) {
  constexpr Color kHighSky = Color::hex(0x173a85);  // The sky's colour at its top edge.
  constexpr Color kGround = Color::hex(0x3c8c60);   // The woods' at their foot.
  constexpr double kEdgeColumn = 0.995;             // Far enough from the sun to hold no glow.
  if (area.top < 0) out.rectangle({area.left, area.top, area.right, 0}, kHighSky);
  if (area.bottom > scene.y) out.rectangle({area.left, scene.y, area.right, area.bottom}, kGround);
  // The sun keeps to the left edge of the window.
  out.sprite(spr_fly_sky, {area.left, 0});
  if (area.right > area.left + scene.x) {
    out.stretched({.sprite = spr_fly_sky, .part = {kEdgeColumn, 0, 1, 1}},
                  {area.left + scene.x, 0, area.right, scene.y});
  }
}

}  // namespace

void SkyDecoration::start_drifting(Sprite picture, double difficulty) {
  sprite = picture;
  frame = random().whole(0, 2);
  depth = depth_of(FlyLayer::decorations);
  direction = 180;
  speed = random().whole(4, 6) + difficulty;
}

void SkyDecoration::end_step() {
  if (centred_box().right < std::min(world().view.left, 0.0)) destroy();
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
  // A window of another shape sees more of the same sky and country, and no edge of them.
  const Rect& view = world().view;
  draw_sky(out, {std::min(view.left, 0.0), view.top, view.right, view.bottom}, scene);
  for (const Band& band : kBands) {
    const double offset = -std::fmod(distance_flown_ * band.pace, scene.x);
    const double first = std::floor((view.left - offset) / scene.x);
    for (double left = offset + first * scene.x; left < view.right; left += scene.x) {
      out.sprite(band.picture, {left, band.top});
    }
  }
  if (distance_flown_ < scene.x) out.sprite(spr_fly_hilltop, {-distance_flown_, scene.y});
}

}  // namespace radidode
