#pragma once

#include "core/game.h"
#include "core/game_entity.h"
#include "core/hand/away_clock.h"
#include "core/hand/pointer_trail.h"
#include "core/hand/view_control.h"
#include "core/holdable.h"
#include "core/records.h"

namespace radidode {

class CameraTarget;

enum class BackpackList { creatures, fruit, items };

/// The player's hand, at the pointer's point on the ground. It is the first entity of every
/// scene: its creation starts the scene and it keeps house there. Its sprite is its pose, never
/// drawn.
class Hand : public GameEntity, public Housekeeper {
 public:
  // What the rest of the game reads of it.

  /// Whether it holds something, from the pick-up until the press comes up.
  bool holds_something() const { return game().presses.owner() == PressOwner::held; }
  /// Whether it may pick up something new: it holds nothing, pets nothing and the camera follows
  /// nobody.
  bool is_free() const;
  /// The pointer's speed; negative when fast and to the right.
  double pointer_speed() const { return distance; }
  const PointerTrail& pointer_trail() const { return trail; }
  /// In the garden only.
  const Backpack& backpack() const { return backpack_; }

  // A press of the world, as the things of the world take it over. Every release ends it.

  /// The thing is in the hand until the press comes up.
  void take(const Holdable& thing);
  /// Lets go of what it holds while the press goes on.
  void let_go() { game().presses.end_capture(); }
  /// The press is petting the creature; the hand takes the petting pose unless `pose` is false.
  void pet(const GameEntity& creature, bool pose);

  /// Applies the display choice at the next end-step.
  void apply_display_later() { v_switch = true; }
  /// Moves every marked `Storable` into the backpack, that many frames from now.
  void fold_in_after(int frames) { set_timer(Timer::fold_in, frames); }
  /// Puts a row, counted from 1, back into the garden in the next frame.
  void take_out(BackpackList list, int row);
  /// Switches between 2D and 3D in the next frame, as the player's choice.
  void request_3d_switch() { set_timer(Timer::switch_3d, 1); }
  /// Adds what the creatures earned while the game was closed to the GP, once for each absence.
  /// A save that records the new login must come after it, or that absence is never paid.
  void bank_away_credit();
  /// What a garden save records as the login: never earlier than a moment already counted.
  DateTime login() const { return away_clock_.login(); }

 private:
  // clang-format off
  enum class Timer {
    autosave, item_out, away_credit, enter_3d, fold_in, creature_out, fruit_out, switch_3d,
  };
  // clang-format on

  // hand.cpp: the scene's start and end, timers, keys, drawing.
  void create() override;
  void game_start() override;
  void scene_end() override;
  void timer_fired(TimerId timer) override;
  void key_events() override;
  void step() override;
  void end_step() override;
  void draw(DrawList& /*out*/) override {}
  void draw_front(DrawList& out) override;
  void draw_gui(DrawList& out) override;

  void start_music();
  void go_back();
  void save_for_key();
  void toggle_3d_choice();
  void go_3D();
  void leave_3d();
  void count_gap_in_frames();

  // hand_backpack.cpp
  void fold_in();
  void take_out_cued(BackpackList list);

  void save_before_sleep() override;

  // hand_pointer.cpp: taps, holds and drops.
  void route_press() override;
  void begin_step() override;
  void pointer_events() override;
  void animation_end() override;

  void hold();
  void charge_pick_up();
  void release();
  void close_menus_around();
  void count_double_tap();
  void place_by_arrow_keys();
  void draw_hold_discs(DrawList& out) const;

  double distance = 0;   ///< The pointer's speed; negative when fast and to the right.
  int held_frames = 0;   ///< Of the left button, over all presses.
  bool v_switch = true;  ///< Apply the display choice at the next end-step.
  PointerTrail trail;
  Backpack backpack_;

  ViewControl view_control_;
  double vazud_hold_timer = 0;  ///< Progress toward picking a creature up.
  int tap = 0;                  ///< Counts down from a release, for closing menus.
  int tapped = 0;               ///< Counts down from all releases, for `doubletapped`.
  int next_cue = 0;             ///< The backpack row to take out.
  AwayClock away_clock_;
  bool credit_pending_ = true;
  double v_money = 0;  ///< The away credit that is still on show.
  int frames_in_3d_ = 0;
};

/// The hand of the game's current scene.
Hand& hand_of(const Game& game);

}  // namespace radidode
