#pragma once

#include <optional>

#include "core/press_router.h"
#include "store/list_scroll.h"
#include "store/tooltip.h"

namespace radidode {

/// A list in a frame that slides in from the left. Lengths are design pixels; rows count from 0.
class SidePanel {
 public:
  static constexpr Rect kCloseZone{170, 0, 288, 102};

  virtual ~SidePanel() = default;

  bool is_showing() const { return offset_ < kOutOfSight; }
  void slide();

  /// Also finds the row under the pointer, which the next release may choose.
  void draw(DrawList& out, const ListScroll& list);
  void forget_hover() { hovered_.reset(); }
  /// Chooses the hovered row if the press that has just ended was a tap.
  void answer_release(const PressMeter& meter);
  /// Whether the pointer is on the close tab, where it is drawn.
  bool on_close() const { return pointer_on_tab(kCloseZone, kCloseLabel); }

 protected:
  struct Style {
    bool GameState::*is_out;
    DropTarget drop_target;
    double art_frame;
    int first_slot;        ///< The place in the list of row 0.
    double lowest_anchor;  ///< Rows further down are not drawn.
    double shortest_tap;   ///< On the press meter.
  };

  /// Where a row's picture and its line of text go.
  struct RowPlace {
    Vec2 picture;
    Vec2 caption;
    double alpha;
  };

  /// Rows are at their clearest down to here.
  static constexpr double kFadeOutFrom = 402;

  SidePanel(GameEntity& owner, const Style& style) : owner_(owner), style_(style) {}

  GameEntity& owner() const { return owner_; }
  double offset() const { return offset_; }
  /// The height of a place in the list while it is not scrolled.
  static double slot_anchor(int slot);
  RowPlace place_at(double anchor_y) const;
  /// The centre of the tab that fills this zone while the panel is out; it tucks in as the panel
  /// leaves. A tab is known by its label.
  Vec2 tab_centre(const Rect& zone, std::string_view label) const;
  /// Where that tab is drawn now.
  Rect tab_zone(const Rect& zone) const;
  /// Whether the pointer is on that tab where it is drawn.
  bool pointer_on_tab(const Rect& zone, std::string_view label) const;
  /// A hat or a mask, which is drawn on a creature's scale.
  static void draw_clothes(DrawList& out, Sprite sprite, const RowPlace& place);

  virtual int row_count() const = 0;
  virtual void draw_row(DrawList& out, int row, const RowPlace& place) const = 0;
  virtual Tooltip describe(int row) const = 0;
  virtual void choose(int row) = 0;
  /// What sticks out from behind the panel, besides the close tab.
  virtual void draw_behind(DrawList& /*out*/, double /*scroll*/) const {}
  /// What stands above the first row.
  virtual void draw_heading(DrawList& /*out*/, double /*scroll*/) const {}
  /// What the tooltip must not hide, as it is drawn.
  virtual std::vector<Rect> kept_clear(const Atlas& /*atlas*/) const { return {}; }

 private:
  static constexpr double kOutOfSight = 190;
  static constexpr std::string_view kCloseLabel = "Close";

  bool is_out() const { return owner_.state().*style_.is_out; }
  void draw_close_tab(DrawList& out) const;
  void draw_rows(DrawList& out, const ListScroll& list);
  void draw_front(DrawList& out) const;

  GameEntity& owner_;
  Style style_;
  double offset_ = 0;  ///< How far it has slid away to the left.
  std::optional<int> hovered_;
  int frames_still_ = 0;        ///< Drawn open and unmoved.
  bool pressed_still_ = false;  ///< The press went down on the panel as it stood open and still.
};

}  // namespace radidode
