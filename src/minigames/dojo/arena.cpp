/*
 * Draws the dojo's ring and the props around it, with a separate way for each view. In 3D the
 * platform is an open cylinder under a flat mat, the rope a wider cylinder round it, and props
 * stand upright at their solid spot. The flat view shows the platform as a scaled picture and
 * leaves the rope out.
 */
#include "minigames/dojo/arena.h"

#include "art/dojo.h"
#include "core/camera/billboard.h"
#include "engine/solids.h"

namespace radidode {
namespace {

// Between the island and the fighters.
constexpr double kPropDepth = 30;
// Larger depths are drawn earlier, so the rope comes after the props and before the platform.
constexpr double kRopeDepth = 20;
constexpr double kPlatformDepth = 10;

Rect ring_footprint(double overhang) {
  return Rect::around(kRingCentre, Vec2(2 * (kRingRadius + overhang)));
}

}  // namespace

void minigameDojo_platform::create() {
  sprite = spr_dojo_platform;
  depth = kPlatformDepth;
}

void minigameDojo_platform::draw(DrawList& out) {
  constexpr double kFlatScale = 2.3;
  if (!in_3d()) return out.sprite(sprite, kRingCentre, {.scale = Vec2(kFlatScale)});

  constexpr double kOverhang = 4;
  constexpr int kPanels = 24;
  constexpr double kFrameFromAbove = 1;
  // Added on both sides of the picture: one 192 wide comes out exactly as wide as the ring.
  constexpr double kMatMargin = kRingRadius - 96;
  // The wall ends at 63, one below the mat, so the two do not share a height.
  draw_cylinder(out, {.sprite = spr_dojo_panel}, {ring_footprint(kOverhang), 0, kRingHeight - 1},
                {.closed = false, .repeats_around = kPanels});  // The mat is its lid.
  floor_draw(out, {.at = {kRingCentre, kRingHeight},
                   .sprite = sprite,
                   .size = size() + 2 * kMatMargin,
                   .frame = kFrameFromAbove});
}

void minigameDojo_platformBack::create() {
  sprite = spr_dojo_rope;
  depth = kRopeDepth;
}

void minigameDojo_platformBack::draw(DrawList& out) {
  constexpr double kOverhang = 5;
  constexpr int kCoils = 6;
  if (!in_3d()) return;
  // An overhang of 5 against the wall's 4 keeps the rope outside it; it runs from -5 to 69.
  draw_cylinder(out, {.sprite = sprite},
                {ring_footprint(kOverhang), -kOverhang, kRingHeight + kOverhang},
                {.closed = false, .repeats_around = kCoils, .repeats_up = kCoils});
}

void DojoProp::create() {
  sprite = placing_.picture;
  depth = kPropDepth;
}

void DojoProp::draw(DrawList& out) {
  if (!in_3d()) return out.sprite(sprite, placing_.flat);
  const auto upright = out.upright_at({placing_.solid, 0});
  out.sprite(sprite, {}, {.scale = Vec2(placing_.solid_scale)});
}

}  // namespace radidode
