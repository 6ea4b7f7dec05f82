// A creature in the scene: its body language, its shadow and its wake.

#include "art/common.h"
#include "core/camera/billboard.h"
#include "core/camera/shown_area.h"
#include "core/game.h"
#include "creatures/vazud.h"

namespace radidode {
namespace {

/// How an action carries the body. Lengths are those of a body 128 high.
struct Stance {
  Sprite action = kNoSprite;
  double period = 60;  ///< Frames of one beat.
  double squash = 0;   ///< Flatter and wider by this share,
  double throb = 0;    ///< give or take this on the beat.
  double hop = 0;
  double sway = 0;
};

// A negative squash, as for spr_anger, makes the body taller and narrower. No period may be zero,
// since beat_of divides by it.
constexpr std::array<Stance, 15> kStances{{
    {.action = spr_walking, .period = 24, .throb = 0.05, .hop = 5},
    {.action = spr_front_walking, .period = 24, .throb = 0.05, .hop = 5},
    {.action = spr_back_walking, .period = 24, .throb = 0.05, .hop = 5},
    {.action = spr_sit, .squash = 0.04},
    {.action = spr_sleep, .period = 170, .squash = 0.13, .throb = 0.03},
    {.action = spr_beingpet, .period = 36, .squash = 0.08, .throb = 0.05, .sway = 2},
    {.action = spr_thinking, .period = 110, .sway = 3},
    {.action = spr_cheer, .period = 22, .throb = 0.08, .hop = 18},
    {.action = spr_toyplay, .period = 30, .throb = 0.06},
    {.action = spr_shakehead, .period = 12, .sway = 5},
    {.action = spr_anger, .period = 7, .squash = -0.05, .sway = 1.5},
    {.action = spr_cry, .period = 16, .squash = 0.06, .throb = 0.025},
    {.action = spr_beingtossed, .period = 14, .throb = 0.14, .hop = 8},
    {.action = spr_fly, .period = 40, .squash = -0.03, .hop = 4},
    {.action = spr_tongue, .period = 20, .sway = 2},
}};

// An action missing from the table gets the default Stance, which neither throbs, hops nor sways,
// so its stretch comes from shd_breathing and size alone.
Stance stance_of(Sprite action) {
  for (const Stance& stance : kStances) {
    if (stance.action == action) return stance;
  }
  return {};
}

/// Goes from 0 to 1 once in a period.
double beat_of(double time, double period) {
  const double beats = time / period;
  // Floor keeps the result from 0 up for negative times too: -15 in a period of 60 gives -0.25 + 1
  // = 0.75.
  return beats - std::floor(beats);
}

bool is_blinking(double time) {
  constexpr double kBetweenBlinks = 260;
  constexpr double kBlink = 7;
  return beat_of(time, kBetweenBlinks) < kBlink / kBetweenBlinks;
}

// 5000 points give the plain size; 3500 or fewer stop at 0.7 and 6000 or more at 1.2.
double body_scale(double stamina_points) { return std::clamp(stamina_points / 5000, 0.7, 1.2); }

Look look_of(const Vazud& creature, double time) {
  const bool blinks = creature.eyes_mood == kEyesPlain && is_blinking(time);
  return {.form = creature.deze_type,
          .color = creature.vcolor,
          .alpha = std::clamp(creature.alpha, 0.0, 1.0),
          .frame = time * creature.frame_speed,
          .eyes = blinks ? kEyesShut : creature.eyes_mood,
          .mouth = creature.vface,
          .hat = creature.hat_type,
          .mask = creature.mask_type,
          .wings = creature.wings_use,
          .wing_size = creature.wing_size(),
          .direction = creature.face_direction,
          .facing = creature.facing < 0 ? -1 : 1,
          .swimming = is_in_water(creature.sprite)};
}

// Shared by draw_footing and body_on_view, so that the touched area keeps step with the drawn
// shadow.
constexpr Vec2 kShadowScale{0.75, 0.7};

/// On the ground or the water beneath the creature, whose centre is `at`.
void draw_footing(DrawList& out, const Vazud& creature, Vec2 at, double size, double time) {
  if (is_in_water(creature.sprite)) {
    const double spread = beat_of(time, 70);
    // This wake widens from 0.85 to 1.2 of the size while it fades out, then starts again; the
    // steady one after it hides the jump.
    out.sprite(spr_wake, at,
               {.scale = Vec2(size * (0.85 + 0.35 * spread)),
                .paint = {kWhite, std::clamp(creature.alpha, 0.0, 1.0) * (1 - spread)}});
    out.sprite(spr_wake, at, {.scale = Vec2(size * 0.85)});
  } else {
    // The shadow shrinks as the creature rises: at z = 20 it has 0.75 of its size, and from 40 up
    // it stays at half.
    const double nearness = std::clamp(1 - creature.z / 80, 0.5, 1.0);
    out.sprite(s_Shadow, at, {.scale = kShadowScale * size * nearness, .paint = {kWhite, 0.4}});
  }
}

}  // namespace

Rect Vazud::body_box() const {
  constexpr double kHalfWidth = 52;
  const double height = deze_type == Form::hero ? 112 : 77;
  return Rect{-kHalfWidth, -height, kHalfWidth, 0}.scaled(body_scale(vstaminastat));
}

Rect Vazud::body_on_view() const {
  // With the shadow at its feet, where a finger often lands.
  Rect shown = body_box();
  shown.bottom =
      game().host.atlas()[s_Shadow].size.y * kShadowScale.y / 2 * body_scale(vstaminastat);
  // Height is shown on the flat view as a shift up, hence y - z.
  if (!in_3d()) return shown.moved({x, y - z});
  return upright_on_view(game(), position_3d(), shown.scaled(d3d_Scale));
}

void Vazud::draw_vazud(DrawList& out, bool with_shadow) const {
  if (!inCameraView()) return;
  // Each keeps its own time, so that a crowd does not breathe and blink as one.
  const double time = state().game_shader_tick + std::clamp(vnumber, 0.0, 9999.0);
  const double size = body_scale(vstaminastat) * (in_3d() ? d3d_Scale : 1);

  const Stance stance = stance_of(sprite);
  const double turn = to_radians(360 * beat_of(time, stance.period));
  // The cosine flattens the body at landing and stretches it at the top of a hop. Walking, with a
  // throb of 0.05, goes from 0.95 high and 1.025 wide at frame 0 to 1.05 high and 0.975 wide at
  // frame 12.
  const double squash = stance.squash + stance.throb * std::cos(turn);
  const Vec2 stretch = Vec2(1 + squash / 2, 1 - squash) * shd_breathing(time) * size;
  // Half the turn runs from 0 to 180 degrees, where the sine is not negative, so each beat has one
  // hop and no dip.
  const Vec2 lift = Vec2(stance.sway * std::sin(turn), -stance.hop * std::sin(turn / 2)) * size;

  // In the air the footing stays at 0, but in water it goes down with the body: z = -15 draws the
  // wake at y + 15, level with the feet.
  const double ground = std::min(z, 0.0);
  if (!in_3d()) {
    if (with_shadow) draw_footing(out, *this, {x, y - ground}, size, time);
    return draw_look(out, look_of(*this, time), Vec2(x, y - z) + lift, stretch);
  }
  if (with_shadow) {
    const auto lying = out.at_height(ground);
    draw_footing(out, *this, position(), size, time);
  }
  const auto upright = out.upright_at(position_3d());
  // upright_at has made position_3d() the origin, so the position given here is only the lift.
  draw_look(out, look_of(*this, time), lift, stretch);
}

}  // namespace radidode
