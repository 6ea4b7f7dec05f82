#pragma once

#include "store/side_panel.h"

namespace radidode {

/// The hand's three backpack lists as one: creatures, then fruit, then items.
class BackpackPanel : public SidePanel {
 public:
  explicit BackpackPanel(GameEntity& owner);

  /// The scroll that brings the last row into full view.
  double end_stop() const;

 private:
  int row_count() const override;
  void draw_row(DrawList& out, int row, const RowPlace& place) const override;
  Tooltip describe(int row) const override;
  void choose(int row) override;
  void draw_heading(DrawList& out, double scroll) const override;
};

}  // namespace radidode
