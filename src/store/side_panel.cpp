/*
 * Runs a sliding panel whose rows derived classes supply. Drawing does more than paint: it tracks
 * whether the panel stands still, notes whether a press began on it at rest, and finds the hovered
 * row. A later release uses those findings to choose a row. The hover must be forgotten before
 * each draw, since drawing only ever sets it. Positions are design pixels, scaled to the window
 * wherever the pointer is tested.
 */
#include "store/side_panel.h"

#include "art/store.h"
#include "core/game.h"
#include "store/design_pixels.h"

namespace radidode {
namespace {

constexpr double kSlideSpeed = 15;
// Thirteen steps of the slide speed. The panel counts as showing below 190, so it is still drawn
// at 180 and gone at 195.
constexpr double kSlideLength = 195;
/// Tabs reach further than the panel, so they have to leave faster.
constexpr double kTabTuck = 1.55;
constexpr double kCloseTabFrame = 2;

constexpr double kColumn = 83;
constexpr double kFirstAnchor = 132;
// Equal to the height of a row's band, from -64 to 32, so neighbouring bands meet without a gap or
// an overlap.
constexpr double kRowPitch = 96;
constexpr double kHighestAnchor = 68;
constexpr double kFadeLength = 100;

/// Rows are chosen only between the arrows.
Rect list_zone(const GameState& state) {
  constexpr double kRowWidth = 150;
  constexpr double kUpArrowFoot = 64;
  return {0, kUpArrowFoot, kRowWidth, down_arrow_zone(state).top};
}

/// A row's share of the list, from its anchor's height.
constexpr Rect kRowBand{0, -64, 150, 32};
// On the press meter. A press held this long no longer hovers a row, so its release chooses none.
constexpr double kLongestHover = 15;

constexpr Vec2 kUpArrow{80, 40};
constexpr Vec2 kDownArrow{80, 505};

}  // namespace

void SidePanel::slide() {
  offset_ = std::clamp(offset_ + (is_out() ? -kSlideSpeed : kSlideSpeed), 0.0, kSlideLength);
}

void SidePanel::answer_release(const PressMeter& meter) {
  const bool is_tap = meter.v_hold >= style_.shortest_tap && meter.is_short();
  // The panel must have been at rest both when the press went down and when it was last drawn.
  const bool still = pressed_still_ && frames_still_ > 0;
  // The hover dates from the last draw, and the list may have become shorter since, so the row is
  // checked against the present count.
  if (is_tap && still && hovered_ && *hovered_ < row_count()) choose(*hovered_);
}

double SidePanel::slot_anchor(int slot) { return kFirstAnchor + kRowPitch * slot; }

SidePanel::RowPlace SidePanel::place_at(double anchor_y) const {
  constexpr Vec2 kPicture{0, -26};
  constexpr Vec2 kCaption{0, 19};
  const Vec2 anchor{kColumn - offset_, anchor_y};
  const double pixels = panel_scale(owner_.state()) / kFadeLength;
  double alpha = 1;
  // At a panel scale of 1, a row anchored at 118 is half clear: (118 - 68) / 100. At 68 it has
  // faded out, which is where rows stop being drawn.
  if (anchor_y < kHighestAnchor + kFadeLength) alpha = (anchor_y - kHighestAnchor) * pixels;
  if (anchor_y > kFadeOutFrom) alpha = 1 - (anchor_y - kFadeOutFrom) * pixels;
  return {anchor + kPicture, anchor + kCaption, std::clamp(alpha, 0.0, 1.0)};
}

// Fully tucked, a tab has moved 302.25 to the left, which takes the close tab's right edge from
// 288 to -14.25, off the screen.
Rect SidePanel::tab_zone(const Rect& zone) const { return zone.moved({-offset_ * kTabTuck, 0}); }

bool SidePanel::pointer_on_tab(const Rect& zone, std::string_view label) const {
  return pointer_on(owner_, tab_zone(zone).scaled(panel_scale(owner_.state())), {},
                    control_key(label));
}

Vec2 SidePanel::tab_centre(const Rect& zone, std::string_view label) const {
  constexpr double kHoverNudge = 4;
  // The nudge moves only the drawing. The tested zone stays put, so a pointer at the tab's edge
  // does not make it flicker.
  const double nudge = pointer_on_tab(zone, label) ? kHoverNudge : 0;
  return tab_zone(zone).centre() + Vec2(nudge, 0);
}

// The covered area is a fraction of the frame. If its centre is at (0.5, 0.25), the frame's corner
// goes 41 left of and 20.5 above the picture point, which puts the garment's own middle there.
void SidePanel::draw_clothes(DrawList& out, Sprite sprite, const RowPlace& place) {
  constexpr Vec2 kSize{82, 82};
  const std::vector<SpriteFrame>& frames = out.atlas()[sprite].frames;
  if (frames.empty()) return;
  // Each lies in its frame where it is worn: a bow tie low, a hat high.
  const Vec2 corner = place.picture - frames.front().covered.centre() * kSize;
  out.stretched({.sprite = sprite, .paint = {kWhite, place.alpha}}, Rect::at(corner, kSize));
}

void SidePanel::draw(DrawList& out, const ListScroll& list) {
  // A row is chosen only by a press that found it standing still, as the player saw it.
  frames_still_ = is_out() && offset_ == 0 ? frames_still_ + 1 : 0;
  // This frame is already counted, so more than 1 means that the frame before was still too. A
  // press on the very frame the panel comes to rest does not count.
  if (press_of(owner_).pressed) pressed_still_ = frames_still_ > 1;
  if (!is_showing()) return;
  constexpr double kFrameEdge = 171;
  const Rect frame =
      Rect{-offset_, 0, kFrameEdge - offset_, kDesignSize.y}.scaled(panel_scale(owner_.state()));
  // What is let go over the frame goes into the panel, while it is open.
  owner_.game().presses.claim_drop_target(owner_, frame,
                                          is_out() ? style_.drop_target : DropTarget::none);
  // Painted from back to front: the tabs' inner ends go under the panel's back, and the top and
  // foot cover rows that scroll beneath them.
  draw_behind(out, list.scroll);
  draw_close_tab(out);
  out.sprite(spr_panel_back, {-offset_, 0}, {.frame = style_.art_frame});
  draw_heading(out, list.scroll);
  draw_rows(out, list);
  draw_front(out);
  if (hovered_) {
    draw_tooltip(owner_.game(), out, describe(*hovered_), design_pointer(owner_.state()),
                 kept_clear(out.atlas()));
  }
}

void SidePanel::draw_close_tab(DrawList& out) const {
  constexpr Vec2 kLabel{0, 19};
  const Vec2 centre = tab_centre(kCloseZone, kCloseLabel);
  out.sprite(spr_panel_tab, centre, {.frame = kCloseTabFrame});
  out.text(kCloseLabel, centre + kLabel, caption_style(kCloseZone.width()));
}

void SidePanel::draw_rows(DrawList& out, const ListScroll& list) {
  const Vec2 shift{-offset_, 0};
  const bool between_arrows =
      list_zone(owner_.state()).moved(shift).surrounds(design_pointer(owner_.state()));
  // Rows of every panel count from 0, so the art frame is mixed in to tell row 0 of one panel from
  // row 0 of a panel with other art.
  const auto salt = static_cast<std::uint32_t>(style_.art_frame);
  for (int row = 0; row < row_count(); ++row) {
    const double anchor_y = slot_anchor(style_.first_slot + row) - list.scroll;
    if (anchor_y <= kHighestAnchor) continue;
    // Anchors only grow with the row number, so no later row can be in view. Rows above the top
    // are skipped instead, since later ones may still show.
    if (anchor_y >= style_.lowest_anchor) break;

    // Each row is known by its place in the list, so that one scrolled under a press is not it.
    const Rect band = kRowBand.moved(shift + Vec2(0, anchor_y));
    const ControlKey key = control_key(std::to_string(row), salt);
    if (pointer_on(owner_, band.scaled(panel_scale(owner_.state())), {}, key) && between_arrows &&
        list.meter.v_hold < kLongestHover) {
      hovered_ = row;
    }

    const RowPlace place = place_at(anchor_y);
    const Vec2 anchor{place.picture.x, anchor_y};
    out.sprite(spr_row_plate, anchor, {.frame = style_.art_frame, .paint = {kWhite, place.alpha}});
    if (hovered_ == row) {
      constexpr Rect kHighlight{-70, -62, 70, 31};
      out.rounded_rectangle(kHighlight.moved(anchor), 16, {kWhite, 0.3});
    }
    draw_row(out, row, place);
  }
}

void SidePanel::draw_front(DrawList& out) const {
  const Vec2 shift{-offset_, 0};
  out.sprite(spr_panel_top, shift, {.frame = style_.art_frame});
  out.sprite(spr_panel_foot, shift + Vec2(0, kDesignSize.y), {.frame = style_.art_frame});
  out.sprite(spr_list_arrow, shift + kUpArrow);
  out.sprite(spr_list_arrow, shift + kDownArrow, {.frame = 1});
}

}  // namespace radidode
