#pragma once

#include <optional>

#include "core/hand/unattended.h"
#include "core/pet.h"
#include "core/save/save_data.h"
#include "core/ui/sign_menu.h"
#include "creatures/vazud.h"

namespace radidode {

class Flower;

enum class Lover { none, in_heat, parting, courting };

/// One of the player's creatures, living in the garden.
class Deze : public Vazud,
             public Pet,
             public Storable,
             public Persistent,
             public SignMenu,
             public Unattended {
 public:
  Deze();

  Lover lover = Lover::none;
  bool dieing = false;  ///< Old, and fading away in its last cocoon.

  double rslime_x = 0;  ///< How far its stats panel has slid out of sight.
  Color deze_evli = kWhite, deze_evli2 = kWhite;  ///< The tints that `checkev` foresees.

  /// Previews the evolution that its levels would give now.
  void checkev();
  void become_selected() override { select_only(world(), this); }

  double mood() const override { return vmood; }
  bool is_being_petted() const override { return sprite == spr_beingpet; }
  void picked_up() override;
  double take_earnings() override;
  void live_through(DateTime left, DateTime now) override;
  void pack_into(Backpack& backpack) override;
  void save_to(GardenData& garden) const override;

 private:
  enum class Timer { settle_accounts, stand_still };

  // deze.cpp
  void create() override;
  void destroyed() override;
  void scene_start() override { alpha = 1; }
  void timer_fired(TimerId timer) override;
  void begin_step() override;
  void step() override;
  void animation_end() override { finish_action(); }
  void end_step() override;
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override { draw_menu(out); }

  void feel_needs();
  void follow_hand();
  void advance_sparks();

  // deze_footing.cpp
  void collisions() override;
  void keep_apart();
  void sink_by_the_sea();
  void meet_wall(const Entity& wall);
  void edge_out_of(const Entity& obstacle);
  /// The first other creature whose shape touches the probe, which lies within `reach`.
  template <class Probe>
  Deze* neighbour(const Probe& probe, double reach) const;

  // deze_menu.cpp
  std::vector<Sign> signs() const override;
  std::string_view question() const override;
  void chosen(Spot spot) override;
  void confirmed() override;
  Rect drawn_box() const override { return body_on_view(); }
  void run_menu();

  // deze_chatter.cpp
  void chatter();
  void ask_a_neighbour();
  void stop_to_talk(int side);

  // deze_love.cpp
  void grow_love();
  void breed();
  void wait_for_partner();
  void start_courting(Deze& other, int side);
  void court();
  void lay_egg();
  void back_away();

  // deze_cocoon.cpp
  void fade();
  void evolve();
  void grow_old();
  void draw_cocoon(DrawList& out) const;

  std::optional<double> v_money;  ///< Earned while the player was away; empty until worked out.
  Handle<Deze> partner_;
  int love_frames_ = 0;    ///< Of courting, then of parting.
  Handle<Flower> flower_;  ///< One of its ring.
};

template <class Probe>
Deze* Deze::neighbour(const Probe& probe, double reach) const {
  // In a crowd this runs for every pair, so the far ones are ruled out before any shape is made.
  constexpr double kBodyReach = 32;
  const double limit = reach + kBodyReach;
  return world().find<Deze>([&](const Deze& other) {
    return std::abs(other.x - x) <= limit && std::abs(other.y - y) <= limit && &other != this &&
           other.shape().touches(probe);
  });
}

}  // namespace radidode
