/*
 * Moves a fighter through the match, one step at a time. eventTimer sets the pace: when it has run
 * down, the derived class supplies a move through choose_move(), and dodges and hits are timed
 * against the same clock. step() settles movement, hits and height in that order, and end_step()
 * then sets face and pose from the counters it leaves.
 */
#include "minigames/dojo/fighter.h"

#include "art/common.h"
#include "core/game.h"
#include "minigames/dojo/combat_word.h"

namespace radidode {

double hit_damage(double attacker_power, double victim_stamina) {
  constexpr double kLeastDamage = 0.25;
  constexpr double kPowerPerDamage = 5000;
  constexpr double kStaminaPerShield = 1500;
  // Stamina counts in whole shields, rounded up: 1500 is one, 1501 is two. With power 2500 and
  // stamina 3000 a frame costs (0.25 + 0.5) / 3 = 0.25. The clamp at zero keeps the divisor at 1
  // or more.
  const double shields = std::ceil(std::max(victim_stamina, 0.0) / kStaminaPerShield);
  return (kLeastDamage + attacker_power / kPowerPerDamage) / (shields + 1);
}

void Fighter::go_to_corner() {
  constexpr double kFromCentre = kDesignSize.x / 5;
  move_to(kRingCentre);
  advance(-kFromCentre);
}

void Fighter::create() {
  take_start_values();
  sprite = spr_still;
  z = kRingHeight;
  // advance() goes by the way the creature faces, so the turn must come before go_to_corner().
  turn_to(corner_ == Corner::player ? 1 : -1);
  go_to_corner();
  set_depth();
}

void Fighter::step() {
  if (game().is_open(Overlay::pause)) return;  // The match stands still while paused.
  const FightMove move = run_clock();
  if (move == FightMove::dodge) start_dodge();
  if (startJump > 0) dodge();
  if (move == FightMove::attack) attack();
  if (startJump == 0 && beingAttacked == 0) approach();
  catch_projectile();
  if (beingAttacked > 0) suffer_hit();
  sink_or_climb();
}

void Fighter::end_step() {
  if (result_pose_ != kNoSprite) {
    sprite = result_pose_;
    return SpriteActions();
  }
  eyes_mood = beingAttacked > 0 ? kEyesCross : kEyesPlain;
  vface = beingAttacked > 0 ? kMouthOpen : kMouthPlain;
  wings_use = startJump > 0 ? kWingsSideways : kWingsAtRest;
}

void Fighter::draw(DrawList& out) {
  // A creature's own shadow would lie on the ground, beneath the platform.
  if (in_3d() && is_on_platform()) {
    constexpr SpriteStyle kShadow{.scale = {0.32, 0.6}, .paint = {kWhite, 0.4}};
    const auto on_mat = out.at_height(kRingHeight);
    out.sprite(s_Shadow, position(), kShadow);
  }
  draw_vazud(out, false);
}

const Fighter& Fighter::other_fighter() const {
  // Needs both fighters in the world, so create() can't use it: the match spawns the player before
  // the opponent.
  return *world().find<Fighter>([this](const Fighter& each) { return &each != this; });
}

double Fighter::eventSpeed() const {
  constexpr double kSlowest = 0.25;
  constexpr double kPointsPerSpeed = 1500;
  return kSlowest + std::max(vrunstat, 0.0) / kPointsPerSpeed;
}

FightMove Fighter::run_clock() {
  if (eventTimer > 0) {
    eventTimer -= eventSpeed();
    return FightMove::none;
  }
  eventTimer = kFullClock;
  return choose_move();
}

void Fighter::start_dodge() {
  startJump = 1;
  world().spawn<dojo_message>(position(), Occasion::dodge);
}

void Fighter::dodge() {
  // startJump counts up while eventTimer runs down, and the dodge ends where they cross, before
  // the next move is due. With 1500 run points the clock loses 1.25 a frame, and they cross in the
  // 45th frame, at 46 against 45.
  if (++startJump > eventTimer) {
    startJump = 0;
    z = kRingHeight;
  }
  const bool rising = startJump < eventTimer / 2;
  z += (rising ? 2 : -2) * eventSpeed();
  advance(-eventSpeed());
  sprite = spr_fly;
}

void Fighter::attack() {
  world().spawn<dojo_attack>(position(), other_fighter().corner_, vpowerstat).tint = vcolor;
  sprite = spr_walking;
  advance(eventSpeed() / 2);
}

void Fighter::approach() {
  sprite = spr_still;
  if (centred_box().distance_to(other_fighter().position()) <= size().x / 4) return;
  sprite = spr_walking;
  advance(eventSpeed());
}

void Fighter::catch_projectile() {
  auto* projectile = world().touching<dojo_attack>(Rect::around(position(), {2, 2}));
  // An attacker's own shot starts at its own position, so the target has to be checked.
  if (projectile == nullptr || projectile->targetID != corner_) return;
  beingAttacked = 1;
  lastHit = projectile->vPower;
  projectile->destroy();
  world().spawn<dojo_message>(position(), Occasion::impact);
}

void Fighter::suffer_hit() {
  constexpr double kSwimPointsForSureEscape = 7500.005;
  constexpr double kPush = 0.25;
  ++beingAttacked;
  const bool shaken_off = startJump > 0 && random().below(kSwimPointsForSureEscape) < vswimstat;
  // The hit ends when its count passes the victim's clock, so one that lands while the clock is
  // still high hurts for longer. During a dodge each frame also brings a chance of escape, about
  // one in ten with 750 swim points.
  if (shaken_off || beingAttacked > eventTimer) beingAttacked = 0;
  advance(-kPush);
  if (vHealth > 0) vHealth -= hit_damage(lastHit, vstaminastat);
}

void Fighter::sink_or_climb() {
  constexpr double kRingOutHeight = 50;
  if (is_on_platform()) {
    if (z < kRingHeight) z += 2;
  } else if (z > 0) {
    z -= 1;
  }
  if (z < kRingOutHeight && vHealth > 0) vHealth -= 1;
}

}  // namespace radidode
