#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Building takes until the next calendar day, whatever the hour of the purchase.
bool is_segment_finished(DateTime bought, DateTime now);

/// Lays out the plots and their borders in its first step. While the right segment is for sale it
/// then stays, as the buoy that marks the place.
class GardenAddRightGarden : public GameEntity {
 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  void lay_out_first_segment();
  void lay_out_right_segment();
  void add_plots(double left);

  bool upgradesConstructed = false;
};

}  // namespace radidode
