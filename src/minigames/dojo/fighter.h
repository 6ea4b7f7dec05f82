#pragma once

#include "creatures/vazud.h"
#include "minigames/dojo/arena.h"
#include "minigames/dojo/projectile.h"

namespace radidode {

enum class FightMove { none, dodge, attack };

/// Health lost in each frame of a hit.
double hit_damage(double attacker_power, double victim_stamina);

/// The rules that both fighters follow. They differ in who they are and how they choose a move.
class Fighter : public Vazud {
 public:
  static constexpr double kFullHealth = 100;
  static constexpr double kFullClock = 100;

  explicit Fighter(Corner corner) : corner_(corner) {}

  double vHealth = kFullHealth;
  double eventTimer = kFullClock;  ///< The action clock: a move is made when it has run down.

  bool is_beaten() const { return vHealth < 1; }
  void go_to_corner();
  /// Wears this pose from now on, whatever else it does.
  void show_result(Sprite pose) { result_pose_ = pose; }

 protected:
  void create() override;
  void step() override;
  void end_step() override;
  void draw(DrawList& out) override;

  const Fighter& other_fighter() const;

 private:
  virtual FightMove choose_move() = 0;

  /// What the action clock loses in a frame; it also sets the length of a stride.
  double eventSpeed() const;
  void advance(double distance) { x += facing * distance; }
  bool is_on_platform() const { return std::abs(x - kRingCentre.x) <= kRingRadius; }

  FightMove run_clock();
  void start_dodge();
  void dodge();
  void attack();
  void approach();
  void catch_projectile();
  void suffer_hit();
  void sink_or_climb();

  Corner corner_;
  int startJump = 0;      ///< Frames into the dodge; 0 without one.
  int beingAttacked = 0;  ///< Frames into the hit; 0 without one.
  double lastHit = 0;     ///< That hit's power.
  Sprite result_pose_ = kNoSprite;
};

}  // namespace radidode
