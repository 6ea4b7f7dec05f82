// What each action does in a frame, and which action follows it.

#include "core/game.h"
#include "creatures/growth.h"
#include "creatures/vazud.h"

namespace radidode {
namespace {

constexpr Vec2 kToViewer{0, 1};

/// How fast `vsleep` runs down, per frame.
constexpr double kStandingRate = 15;
constexpr double kFlyingRate = 5;
constexpr double kSwimmingRate = 52;
constexpr double kSleepingRate = 2;

// What one frame of a held pose does: `rate` comes off vsleep, and the rest sets the face and the
// sound. Sleep has a rate of 0 because hold_pose has already changed vsleep for it before
// searching the table.
struct Pose {
  Sprite action = kNoSprite;
  double rate = 0;
  Eyes eyes = kEyesPlain;
  Mouth mouth = kMouthPlain;
  bool to_viewer = false;
  std::string_view sound;
};

// clang-format off
constexpr std::array<Pose, 12> kPoses{{
    {spr_sit,        7, kEyesPlain,  kMouthPlain,  false, ""},
    {spr_sleep,      0, kEyesShut,   kMouthPlain,  false, ""},
    {spr_beingpet,  15, kEyesShut,   kMouthPlain,  false, "sigh4"},
    {spr_thinking,  15, kEyesShut,   kMouthPlain,  false, "sigh6"},
    {spr_yawn,      15, kEyesDrowsy, kMouthPlain,  false, ""},
    {spr_tongue,    25, kEyesShut,   kMouthTongue, true,  "mem"},
    {spr_cry,       12, kEyesCrying, kMouthOpen,   true,  "cry2"},
    {spr_cheer,     20, kEyesPlain,  kMouthPlain,  true,  ""},
    {spr_toyplay,   20, kEyesPlain,  kMouthPlain,  true,  ""},
    {spr_shakehead, 20, kEyesCross,  kMouthPlain,  true,  ""},
    {spr_anger,     23, kEyesCross,  kMouthTongue, true,  "growl"},
    {spr_hungry,    32, kEyesDrowsy, kMouthPlain,  true,  "oo oo"},
}};

struct FollowUp {
  Sprite finished, next;
};

// Sprites without an entry, such as spr_thinking, spr_yawn and the stands, stay as they are when
// vsleep runs out. The table does not refill vsleep, so spr_beingpet turns to spr_sit and, unless
// something starts an action in between, to spr_front_still on the next call.
constexpr std::array<FollowUp, 21> kFollowUps{{
    {spr_front_walking, spr_front_still}, {spr_back_walking, spr_back_still},
    {spr_walking, spr_still},
    {spr_sit, spr_front_still},           {spr_hungry, spr_front_still},
    {spr_anger, spr_front_still},         {spr_cheer, spr_front_still},
    {spr_tongue, spr_front_still},        {spr_cry, spr_front_still},
    {spr_beingpet, spr_sit},              {spr_sleep, spr_sit},
    {spr_toyplay, spr_sit},
    {spr_swim, spr_walking},              {spr_ducky, spr_walking},
    {spr_swimup, spr_back_walking},       {spr_duckyup, spr_back_walking},
    {spr_swimdown, spr_front_walking},    {spr_duckydown, spr_front_walking},
    {spr_fly, spr_walking},               {spr_flyup, spr_back_walking},
    {spr_flydown, spr_front_walking},
}};
// clang-format on

/// The extra pixels a frame that a level is worth.
double pace_of(double level) { return std::clamp(level, 0.0, kHighestLevel) / 100; }

}  // namespace

// Flight, water and held poses run vsleep down at rates of their own, so they return before the
// standing rate is taken. A toss takes nothing from vsleep here.
void Vazud::SpriteActions() {
  if (is_flight(sprite)) return fly();
  if (is_in_water(sprite)) return paddle();
  if (sprite == spr_beingtossed) return;

  array_sprites();
  vjumped = false;
  if (!is_walk(sprite) && !is_stand(sprite)) return hold_pose();
  if (is_walk(sprite)) walk();
  // At 15 a frame, a vsleep of 600 lasts 40 frames.
  vsleep -= kStandingRate;
}

void Vazud::finish_action() {
  // A toss ends when the creature comes to rest, whatever vsleep says, and what is left of vsleep
  // then times the crying: at 12 a frame, 2000 lasts 167 frames.
  if (sprite == spr_beingtossed && speed == 0) sprite = spr_cry;
  if (vsleep >= 1) return;
  if (is_flight(sprite)) flying = false;
  // If the trumpet is not put down, the sprite stays and the next call tries again.
  if (sprite == spr_toyplay && !put_down_trumpet()) return;
  for (const FollowUp& each : kFollowUps) {
    if (each.finished != sprite) continue;
    sprite = each.next;
    return;
  }
}

// Tests only the spot at `probe`, not the way to it, then moves by the whole `stride` or not at
// all. A probe longer than the stride stops the creature short of an obstacle.
bool Vazud::try_step(Vec2 stride, Vec2 probe) {
  const bool is_free = place_free(position() + probe);
  if (is_free) move_by(stride);
  return is_free;
}

// In the next three, a turn from the viewer or from the right is followed by a step the other way
// in the same frame; the opposite turns cost the frame.

void Vazud::walk() {
  const double extra = vrunfast ? pace_of(runlevel) : 0;
  const auto step_along = [this, extra](Vec2 way) {
    // Running at level 50 moves 0.8 pixels and looks 2.5 ahead; a plain walk moves 0.3 and looks 1
    // ahead.
    const bool stepped = try_step(way * (0.3 + extra), way * (vrunfast ? 2 + extra : 1));
    if (stepped) vtire += 1;
    return stepped;
  };

  if (sprite == spr_walking) {
    eyes_mood = vrunfast ? kEyesDashAside : kEyesAside;
    if (facing > 0) turn_to(step_along({1, 0}) ? 1 : -1);
    if (facing < 0) turn_to(step_along({-1, 0}) ? -1 : 1);
    return;
  }
  eyes_mood = vrunfast ? kEyesDashAhead : kEyesAhead;
  if (sprite == spr_front_walking && !step_along(kToViewer)) sprite = spr_back_walking;
  if (sprite == spr_back_walking && !step_along(-kToViewer)) sprite = spr_front_walking;
  // Set last, since the two lines above may have turned the sprite once or even twice.
  face_direction = sprite == spr_back_walking ? FaceDirection::dirBack : FaceDirection::dirFront;
}

void Vazud::fly() {
  constexpr double kLookAhead = 3;
  const double stride = 0.2 + pace_of(flylevel);
  vface = kMouthPlain;

  if (sprite == spr_fly) {
    eyes_mood = kEyesAside;
    wings_use = kWingsSideways;
    // When it faces right and is blocked, the first pass turns it and the second tries the left,
    // so that frame costs 10 of vsleep and 4 of vtire. Unlike flight up or down, this pays even
    // when no step is made.
    for (const int side : {1, -1}) {
      if (facing != side) continue;
      turn_to(try_step({side * stride, -0.1}, Vec2(side, -1) * kLookAhead) ? side : -side);
      vsleep -= kFlyingRate;
      vtire += 2;
    }
    return;
  }
  eyes_mood = kEyesSoaring;
  wings_use = kWingsUpOrDown;
  // Up and down, the action runs down only as far as the creature gets.
  const auto flap_along = [this, stride](Vec2 way) {
    const bool stepped = try_step(way * stride, way * kLookAhead);
    if (stepped) vsleep -= kFlyingRate;
    return stepped;
  };
  if (sprite == spr_flydown && !flap_along(kToViewer)) sprite = spr_flyup;
  if (sprite == spr_flyup && !flap_along(-kToViewer)) sprite = spr_flydown;
  face_direction = sprite == spr_flyup ? FaceDirection::dirBack : FaceDirection::dirFront;
}

void Vazud::paddle() {
  constexpr double kStroke = 0.5;
  constexpr double kFloat = 0.3;
  const auto push = [this](Vec2 stride) {
    const bool stepped = try_step(stride, stride);
    // Taken even when the way is blocked, so a hemmed-in swimmer still comes to the end of its
    // action; only a real step tires it.
    vsleep -= kSwimmingRate;
    if (stepped) vtire += 2;
    return stepped;
  };
  array_sprites();
  eyes_mood = kEyesWet;

  if (is_crossing_water(sprite)) {
    const double stride = is_stroke(sprite) ? kStroke : kFloat;
    if (facing > 0) turn_to(push({stride, 0}) ? 1 : -1);
    if (facing < 0) turn_to(push({-stride, 0}) ? -1 : 1);
  } else if (is_float(sprite)) {
    // Only spr_duckyup and spr_duckydown get here, as spr_ducky was taken above. They also drift
    // 0.1 sideways, and when blocked they stay put without turning.
    turn_to(facing);
    push({0.1 * facing, sprite == spr_duckyup ? -kFloat : kFloat});
  } else {
    face_direction = sprite == spr_swimup ? FaceDirection::dirBack : FaceDirection::dirFront;
    push({0, sprite == spr_swimup ? -kStroke : kStroke});
  }
}

void Vazud::hold_pose() {
  if (sprite == spr_sleep) {
    // Sleep lengthens until the creature is rested, then runs out. At stamina level 20 the limit
    // is 90: starting with a vtire of 290, vsleep gains 2 for 200 frames, 400 in all, before it
    // begins to fall.
    const bool is_tired = vtire > 50 + 2 * std::max(staminalevel, 0.0);
    vsleep += is_tired ? kSleepingRate : -kSleepingRate;
    vtire -= 1;
  }
  for (const Pose& pose : kPoses) {
    if (pose.action != sprite) continue;
    vsleep -= pose.rate;
    eyes_mood = pose.eyes;
    vface = pose.mouth;
    if (pose.to_viewer) face_direction = FaceDirection::dirFront;
    if (!pose.sound.empty()) game().play_sn(pose.sound);
    return;
  }
}

}  // namespace radidode
