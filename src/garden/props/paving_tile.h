#pragma once

#include <array>

#include "core/save/save_data.h"
#include "core/ui/sign_menu.h"
#include "garden/carriable.h"
#include "garden/motion.h"

namespace radidode {

/// A paving tile. It comes in a bag, is dragged over a grid, and is fixed by a double tap. Whoever
/// creates it sets its sprite.
class ground_object : public Carriable,
                      public GroundObjectRecord,
                      public SignMenu,
                      public Persistent {
 public:
  static constexpr double kCell = 98;

  ground_object();

  bool in_inventory = false;  ///< Only carried along.

 private:
  enum class Timer { census };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { look_for_neighbours(); }
  void step() override;
  void end_step() override;
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override { draw_menu(out); }

  std::vector<Sign> signs() const override { return {{Spot::top, "Destroy"}}; }
  void chosen(Spot /*spot*/) override { ask_to_confirm(); }
  void confirmed() override;
  /// A bag is fixed where it shows, a laid tile opens its menu on its cell.
  bool is_tapped() const override;
  Rect tap_box() const override;
  void save_to(GardenData& garden) const override;

  Rect cell() const { return Rect::around(position(), Vec2(kCell)); }
  void look_for_neighbours();
  void fix_on_double_tap();
  void return_to_lawn();
  void drag_over_grid();
  void bob_if_afloat();

  void draw_paving(DrawList& out) const;
  void draw_preview(DrawList& out) const;
  void draw_bag(DrawList& out) const;

  bool canplace = false;  ///< The cell was free when the tile was last dragged.
  std::array<bool, 4> has_neighbour_{};
  Pulse bob_ = kBob;
};

}  // namespace radidode
