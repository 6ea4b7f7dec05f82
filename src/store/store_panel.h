#pragma once

#include "store/daily_stock.h"
#include "store/side_panel.h"

namespace radidode {

/// The day's stock with its prices, the tabs that jump through it, and the player's balance.
class StorePanel : public SidePanel {
 public:
  explicit StorePanel(GameEntity& owner);

  void stock_up(const LocalTime& today) { stock_ = daily_stock(today.weekday, today.month); }
  /// For a release: jumps to the section whose tab is under the pointer.
  void answer_tabs(ListScroll& list) const;

  /// The most that the list may be scrolled.
  static double end_stop();

 private:
  int row_count() const override { return static_cast<int>(stock_.size()); }
  void draw_row(DrawList& out, int row, const RowPlace& place) const override;
  Tooltip describe(int row) const override;
  void choose(int row) override;
  void draw_behind(DrawList& out, double scroll) const override;
  /// The balance: under a tooltip, what was just spent could not be seen.
  std::vector<Rect> kept_clear(const Atlas& atlas) const override;

  void draw_tabs(DrawList& out, double scroll) const;
  void draw_balance(DrawList& out) const;
  static void draw_ware(DrawList& out, const CatalogueRow& ware, const RowPlace& place);

  DailyStock stock_;
};

}  // namespace radidode
