#pragma once

#include "core/catalogue.h"
#include "core/hand/unattended.h"
#include "core/save/save_data.h"
#include "core/ui/sign_menu.h"
#include "garden/carriable.h"
#include "garden/motion.h"

namespace radidode {

/// A seed bag that sprouts, takes root and, after an hour, becomes a `FruitBush`.
class Seed : public Carriable,
             public SeedRecord,
             public SignMenu,
             public Persistent,
             public Unattended {
 public:
  std::string name;
  bool floating = false;
  bool was_left_alone = false;  ///< It comes from the save, so the player's absence counts for it.

  /// A Basic seed.
  Seed();
  /// With the row's name, lore and fruit.
  explicit Seed(const CatalogueRow& row);

  /// From the next frame on.
  void drop_from_sky() { set_timer(Timer::drop_in, 1); }

  void save_to(GardenData& garden) const override;
  void live_through(DateTime left, DateTime now) override;

 private:
  enum class Timer { catch_up, drop_in };

  // seed.cpp
  void create() override;
  void timer_fired(TimerId timer) override;
  void begin_step() override { throw_if_dropped(); }
  void step() override;
  void end_step() override;

  std::vector<Sign> signs() const override { return {{Spot::top, "Plant"}}; }
  bool is_tapped() const override;
  void chosen(Spot spot) override;

  bool is_loose() const;
  bool is_crowded() const;
  void grow();
  void become_bush();
  void be_carried();

  // seed_look.cpp
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override { draw_menu(out); }
  void draw_notes(DrawList& out) override;

  void draw_flat(DrawList& out) const;
  void draw_upright(DrawList& out) const;

  Fall fall_;
  Pulse bob_ = kBob;
  int stage_ = 0;
  int float_message = 0;  ///< Frames left of the two reasons why it cannot be planted.
  int too_close_message = 0;
};

}  // namespace radidode
