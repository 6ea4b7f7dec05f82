/*
 * Sets up and draws the rocks, the pond, the river and the falls. The river's mask has no drawing
 * of its own here; it supplies the current and scatters sparkles, which remove themselves if they
 * start off the river.
 */
#include "garden/water/stream.h"

#include "art/props.h"
#include "art/scenery.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/scenery/levels.h"
#include "garden/water/glints.h"

namespace radidode {

void Waterfall::create() {
  sprite = spr_waterfall;
  frame_speed = 0.1;
  y += 1;
  // Uses the y already moved by 1: placed at 100, the rocks end at y 101 with depth -99.
  depth = -(y - 2);
}

void Waterfall::draw(DrawList& out) {
  if (!in_3d()) return out.sprite(sprite, {x, y + 17}, {.frame = frame});

  // Right in front of the camera, the rocks would hide the very creature it has closed in on.
  constexpr double kGoneWithin = 170;
  constexpr double kFadeLength = 50;
  // Without an eye the distance is infinite, which leaves the rocks opaque. Otherwise they are
  // gone at 170, half faded at 195 and solid from 220.
  const double ahead = out.eye() ? out.eye()->y - y : HUGE_VAL;
  alpha = std::clamp((ahead - kGoneWithin) / kFadeLength, 0.0, 1.0);
  sprite_draw(*this, out,
              {.at = {x, y + 18, -6}, .sprite = sprite, .frame = frame, .paint = {kWhite, alpha}});
}

void BankedPond::create() {
  sprite = spr_pond;
  depth = kPondDepth;
}

void BankedPond::draw(DrawList& out) {
  // The bank goes first, so that the pond lies over it.
  out.sprite(spr_pond_bank, position());
  Entity::draw(out);
}

void mask_river::create() {
  sprite = spr_river;
  frame_speed = 0.15;
  depth = kCurrentDepth;
}

void mask_river::step() {
  if (random().one_in(6)) world().spawn<waterSparkle>(random().point_in(centred_box()));
}

void Waterfall2::create() {
  sprite = spr_falls;
  frame_speed = 0.1;
  scale = {1, 0.5};
  depth = kCurrentDepth;
}

void Waterfall2::draw(DrawList& out) {
  constexpr double kWidening = 1.15;
  const double half_width = size().x / 2 * (in_3d() ? 1 : kWidening);
  const double foot = y + size().y;
  // Leans from lawn height at the top edge to the sea bed at the foot.
  out.quad({.sprite = sprite, .frame = frame},
           {Vec3(x - half_width, y, 0), Vec3(x + half_width, y, 0),
            Vec3(x + half_width, foot, kSeaBedLevel), Vec3(x - half_width, foot, kSeaBedLevel)});
}

}  // namespace radidode
