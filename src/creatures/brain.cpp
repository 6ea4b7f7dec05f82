// A creature's decisions: what to do next, and how to answer the hand.

#include "art/common.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "core/pet.h"
#include "creatures/growth.h"
#include "creatures/vazud.h"
#include "garden/layout/block.h"
#include "garden/toys/toy.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr double kWalkLength = 600;
constexpr double kSlowestSwipe = 5;

}  // namespace

// The idle choice comes before SpriteActions, so a new action already runs in this frame; what the
// hand or food starts comes after it and first runs in the next. While the creature fades to
// evolve, it ignores the hand, food and clothes, but eat_on still runs.
void Vazud::vazud_brain(const BrainBlocks& blocks) {
  choose_idle_action(blocks.moods);
  if (blocks.move) is_in_pond(*this) ? move_in_water() : move_on_land();
  SpriteActions();
  if (evolving != Evolving::fading_out && evolving != Evolving::fading_in) {
    if (blocks.hand) react_to_hand();
    seek_food();
    if (blocks.eat) consider_fruit();
    consider_clothes(blocks.wear);
  }
  if (blocks.eat) eat_on();
}

// Moods come after the walk, because running depends on the walk just chosen and a mood may
// replace it.
void Vazud::choose_idle_action(bool moods) {
  if (vsleep >= 1) return;
  choose_walk();
  if (moods) choose_mood_action();
}

void Vazud::become_selected() { select_only(world(), nullptr); }

bool Vazud::is_wall_at(Vec2 point) const { return world().touching<Block>(point) != nullptr; }

// A laziness of 2 turns odds of one in 250 into one in 500.
bool Vazud::lazily_one_in(double odds) const { return random().one_in(odds * laziness); }

void Vazud::choose_walk() {
  constexpr double kWalkOdds = 250;
  // Each way gets its own roll, and if several succeed the last one stands.
  for (Vec2 way : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0)}) {
    if (!lazily_one_in(kWalkOdds)) continue;
    if (is_wall_at(position() + way)) way = -way;
    if (way.x != 0) facing = way.x > 0 ? 1 : -1;
    const Sprite along = way.y > 0 ? spr_front_walking : spr_back_walking;
    start_action(way.x != 0 ? spr_walking : along, kWalkLength);
  }
}

/// A later whim overrides an earlier one.
void Vazud::choose_mood_action() {
  constexpr double kWhim = 200;
  vrunfast = runlevel > 6 && is_walk(sprite) && lazily_one_in(2);
  if (vrunfast) vsleep = 300;

  if ((vmood < 35 || vbelly < 35) && lazily_one_in(kWhim)) start_action(spr_anger, 1200);
  const bool faint = vbelly < 25 && lazily_one_in(kWhim);
  // Tiredness shortens these odds, and laziness does not touch them: at a vtire of 300 it is one
  // in 1400.
  if (faint || random().one_in(2000 - 2 * std::min(vtire, kMostTired))) {
    start_action(spr_sleep, 2000);
  }
  if (vbelly < 15 && vmood > 0 && frets_when_hungry()) vmood -= 0.005;
  if (vmood > 55 && lazily_one_in(kWhim)) start_action(spr_thinking, 800);
  if (lazily_one_in(kWhim)) start_action(spr_sit, 900);
  if (vmood < 65 && lazily_one_in(kWhim)) start_action(spr_tongue, 900);
  if (vmood < 15 && lazily_one_in(135)) start_action(spr_cry, 1500);
  if (lazily_one_in(2 * kWhim)) watch_television();
}

void Vazud::watch_television() {
  constexpr Rect kLineOfSight{-10, -40, 10, 0};
  if (world().touching<TV>(kLineOfSight.moved(position())) == nullptr) return;
  start_action(spr_back_still, 600);
  face_direction = FaceDirection::dirBack;
  for (TV& set : world().all<TV>()) set.play();
}

// The later start wins, so a height difference above 10 is walked off first and the sideways walk
// follows. For a point 30 to the right and 40 up, it faces right but walks up.
void Vazud::findpoint(Vec2 point) {
  constexpr double kLevelEnough = 10;
  if (point.x != x) {
    facing = point.x > x ? 1 : -1;
    start_action(spr_walking, kWalkLength);
  }
  if (point.y < y - kLevelEnough) start_action(spr_back_walking, kWalkLength);
  if (point.y > y + kLevelEnough) start_action(spr_front_walking, kWalkLength);
}

void Vazud::react_to_hand() {
  if (!world_button(game()).held || std::abs(hand_of(game()).pointer_speed()) <= kSlowestSwipe)
    return;
  if (!hand_of(game()).shape().touches(centred_box())) return;
  if (game().presses.control_touch_scheme() == HandMode::kick) take_kick();
  if (game().presses.control_touch_scheme() == HandMode::pet) enjoy_petting();
}

void Vazud::take_kick() {
  start_action(spr_beingtossed, 2000);
  head_for(hand_of(game()).position(), hand_of(game()).pointer_speed() / 2);
  friction = 0.2;
  vabuse += 1;
  vmood -= 15;
  sc_pt3(direction + 180, vcolor);
}

void Vazud::enjoy_petting() {
  become_selected();
  vmood += 0.5;
  const bool crossing = is_crossing_water(sprite);
  hand_of(game()).pet(*this, !crossing);
  if (crossing) return;

  // Adds 3 to what is left of vsleep, against the 15 that the pose takes each frame, so petting
  // slows the run-down to 12 a frame without stopping it.
  start_action(spr_beingpet, vsleep + 3);
  vmood += 0.1;
  facing = hand_of(game()).pointer_speed() < 0 ? -1 : 1;
}

// Compares bounding boxes, not exact shapes, and reaches further up (32) than down (16). Swimming
// up or down does not prevent it; crossing water or flying does.
bool Vazud::can_reach(const Entity& thing) const {
  constexpr Rect kReach{-32, -32, 32, 16};
  return !is_crossing_water(sprite) && !is_flight(sprite) &&
         thing.shape().bounds().overlaps(kReach.moved(position()));
}

}  // namespace radidode
