#pragma once

#include <optional>
#include <string_view>

#include "core/game_entity.h"
#include "core/records.h"
#include "creatures/actions.h"
#include "creatures/fruit_effects.h"
#include "creatures/look.h"
#include "engine/particles.h"

namespace radidode {

class Fruit;

enum class Evolving { not_yet, fading_out, fading_in, done };

/// Which blocks of the brain run besides idle walking.
struct BrainBlocks {
  bool move = false;  ///< Water and flight.
  bool hand = false;  ///< Being petted and kicked.
  bool eat = false;
  bool wear = false;
  bool moods = false;
};

/// Any creature: the player's, a visitor, a racer or a fighter. Its sprite is its current action;
/// that gives it a size and an animation's length, and is never drawn itself.
class Vazud : public GameEntity, public VazudRecord, public StatUpdates {
 public:
  int facing = 1;  ///< 1 right, -1 left.
  FaceDirection face_direction = FaceDirection::dirFront;
  int eyes_mood = kEyesPlain;
  int vface = kMouthPlain;
  int wings_use = kWingsAtRest;

  double vsleep = 0;    ///< What is left of the current action.
  double laziness = 1;  ///< Makes most of the brain's chances that many times rarer.
  bool vrunfast = false;
  bool flying = false;   ///< A take-off has been rolled.
  double v_flying = 0;   ///< Frames of climb left in a leap.
  bool vjumped = false;  ///< This leap has had its climb.
  bool mipoeat = false;  ///< In the middle of a meal.
  Evolving evolving = Evolving::not_yet;

  /// Its latest burst of sparks, in the coordinates of `x_2d` and `y_2d`.
  std::optional<ParticleSystem> ps;

  VazudRecord& record() { return *this; }
  const VazudRecord& record() const { return *this; }

  void start_action(Sprite action, double length) {
    sprite = action;
    vsleep = length;
  }
  /// Looks to the right (1) or the left (-1).
  void turn_to(int side) {
    facing = side;
    face_direction = side > 0 ? FaceDirection::dirRight : FaceDirection::dirLeft;
  }

  /// Clears every speech bubble and says this in one of its own.
  void vazud_chat(std::string_view text);

  /// The body as drawn in 2D, without wings or hat, measured from the foot.
  Rect body_box() const;

 protected:
  static constexpr double kFrameSpeed = 0.5;

  // vazud.cpp
  /// A new creature's record, with its name, points, grades and id drawn, standing still.
  void take_start_values();
  void choose_name();
  /// The face starts each frame neutral; the action then sets it.
  void array_sprites();
  /// A fountain of sparks.
  void sc_pt1();
  /// A spray of sparks.
  void sc_pt3(double toward, Color color);

  // brain.cpp
  void vazud_brain(const BrainBlocks& blocks);
  /// The brain's first block: a chance of a new action once the last has run out.
  void choose_idle_action(bool moods);
  /// Only the player's creatures can be the selected one; any other leaves nobody selected.
  virtual void become_selected();
  /// What turns a walk round before its first step.
  virtual bool is_wall_at(Vec2 point) const;
  /// Whether hunger wears its mood down while it idles.
  virtual bool frets_when_hungry() const { return true; }

  // water_and_air.cpp
  /// One frame of a leap: up while `v_flying` lasts, then a slow glide down.
  void climb_or_sink();

  // actions.cpp
  /// Carries out the current action for one frame.
  void SpriteActions();
  /// For `animation_end`: an action that has run out gives way to the one that follows it.
  void finish_action();

  // clothes.cpp
  /// A hat or a mask was dropped on a creature that wears none.
  virtual void refuse_clothes() {}
  /// Puts it down beside the creature.
  void take_off(ItemType type);

  // vazud_draw.cpp
  /// In either view.
  void draw_vazud(DrawList& out, bool with_shadow = true) const;
  /// Where the body and its shadow show in the view, in either view.
  Rect body_on_view() const;

 private:
  enum class SwimHeading { none, up, down, right, left };

  // brain.cpp
  bool lazily_one_in(double odds) const;
  void choose_walk();
  void choose_mood_action();
  void watch_television();
  void findpoint(Vec2 point);
  void react_to_hand();
  void take_kick();
  void enjoy_petting();
  /// Whether it is free to take that fruit or item, and near enough.
  bool can_reach(const Entity& thing) const;

  // water_and_air.cpp
  void move_in_water();
  void move_on_land();
  void swim();

  // actions.cpp
  bool try_step(Vec2 stride, Vec2 probe);
  void walk();
  void fly();
  void paddle();
  void hold_pose();

  // meal.cpp
  void seek_food();
  void consider_fruit();
  void start_meal();
  void eat_on();
  void swallow_if_due();
  void FruitStats();
  /// The nearest fruit is taken to be the trumpet; without one, the tune plays on.
  bool put_down_trumpet();

  // clothes.cpp
  void consider_clothes(bool wear);

  bool vjumpedfrompond = false;  ///< This stay in the water has had its leap.
  SwimHeading chooseswim = SwimHeading::none;
  Handle<Fruit> fruit;  ///< The nearest, or the one being eaten.
};

}  // namespace radidode
