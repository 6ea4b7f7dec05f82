#include "garden/scenery/backdrop.h"

#include "art/scenery.h"
#include "core/game.h"
#include "garden/scenery/island.h"
#include "garden/scenery/levels.h"
#include "garden/scenery/sky.h"

namespace radidode {
namespace {

/// The shore's slope is seen from above in 2D, and is then as wide on every side.
constexpr Vec2 kShoreIn3d = {kDesignSize.x / 4, kDesignSize.y / 4};
constexpr Vec2 kShoreIn2d = {kShoreIn3d.y, kShoreIn3d.y};

/// The right segment shows from the moment it is bought.
int segments_shown(const Game& game) { return game.in_garden() && game.state.upgradeRight ? 2 : 1; }

}  // namespace

void BACKGROUND::create() {
  constexpr int kClouds = 7;
  depth = kIslandDepth;
  for (int i = 0; i < kClouds; ++i) world().spawn<CLOUD>({}, island_size_.x);
  world().spawn<SUN>({});
  world().spawn<MOON>({});
  world().spawn<backofgarden>({});
}

void BACKGROUND::destroyed() { world().destroy_all<SkyPiece>(); }

void BACKGROUND::draw(DrawList& out) {
  if (!out.eye()) return;
  draw_sea(out);
  draw_island(out, {floor_, island_size_, segments_shown(game()), kShoreIn3d});
}

/// The sky has cleared the picture to the sea's colour: what is left is the haze and the waves.
void BACKGROUND::draw_sea(DrawList& out) const {
  constexpr double kHazeHeight = 260;  // Enough to hide what sets behind it.
  constexpr Vec2 kWaveScale{1.8, 2.4};
  constexpr Vec2 kWavesSeen{4000, 2200};
  constexpr double kSwell = 14;
  constexpr double kFramesPerSwell = 420;

  const Daylight& light = daylight_at(state().myhour);
  const Vec3 eye = *out.eye();
  {
    const auto upright = out.upright_at({eye.x, kSkyY, kSeaLevel});
    const double reach = sky_reach(eye);
    out.gradient({-reach, 0, reach, kHazeHeight}, light.haze, light.sea);
  }

  const double farthest = std::max(eye.y - kWavesSeen.y, kSkyY + 2 * kWavePeriod * kWaveScale.y);
  const Vec2 swell = kSwell * unit_vector(360 * state().game_shader_tick / kFramesPerSwell);
  draw_waves(out, {eye.x - kWavesSeen.x / 2, farthest, eye.x + kWavesSeen.x / 2, eye.y},
             {.shift = swell, .scale = kWaveScale, .paint = light.crests});
}

void background_2d::create() { depth = kIslandDepth; }

void background_2d::draw(DrawList& out) {
  if (in_3d()) return;
  offset = offset < kWavePeriod ? offset + 1 : 0;
  out.clear(kDaySea);
  draw_waves(out, world().view, {.shift = Vec2(offset), .paint = {kWhite, 0.45}});
  draw_island(out, {floor_, kDesignSize, segments_shown(game()), kShoreIn2d});
}

}  // namespace radidode
