#pragma once

#include "store/backpack_panel.h"
#include "store/store_panel.h"

namespace radidode {

/// The garden's own interface: the side buttons, the store, the backpack and the stats panel, and
/// the notes over creatures and bushes. Only its timers run while the main menu is open.
class StoreController : public GameEntity {
 private:
  enum class Timer { free_seed, whistle };

  void create() override;
  void timer_fired(TimerId timer) override;
  void pointer_events() override;
  void step() override;
  void draw(DrawList& /*out*/) override {}
  void draw_front(DrawList& out) override;
  void draw_gui(DrawList& out) override;

  void give_free_seed();
  void answer_release();
  void answer_side_buttons();
  void draw_side_panels(DrawList& out);

  StorePanel store_{*this};
  BackpackPanel backpack_{*this};
  ListScroll list_;  ///< Of whichever panel is out.
};

}  // namespace radidode
