/*
 * Presents three backpack lists as one scrolling column by turning each row number into a list and
 * a place in it. Nothing is cached: counting, describing, drawing and choosing each read the
 * hand's backpack afresh, so a row number holds only until the lists change. Rows count from 0,
 * but the heading takes slot 0, so row 0 stands in slot 1.
 */
#include "store/backpack_panel.h"

#include "art/store.h"
#include "core/hand/hand.h"
#include "creatures/portrait.h"
#include "store/design_pixels.h"

namespace radidode {
namespace {

/// The heading has the list's first place.
constexpr int kFirstSlot = 1;
constexpr double kNameWidth = 118;

struct Entry {
  BackpackList list;
  int index;  ///< Within that list, from 0.
};

// With 3 creatures and 2 fruit, row 2 is the last creature, row 4 the second fruit and row 5 the
// first item. A row past the end is not caught here, so callers must stay below `row_count()`.
Entry entry_at(const Backpack& backpack, int row) {
  const auto creatures = static_cast<int>(backpack.vazud_inventory.size());
  const auto fruit = static_cast<int>(backpack.fruit_inventory.size());
  if (row < creatures) return {BackpackList::creatures, row};
  if (row < creatures + fruit) return {BackpackList::fruit, row - creatures};
  return {BackpackList::items, row - creatures - fruit};
}

// Serves all three kinds of record, which need only share the fields `name`, `lore` and `rarity`.
template <class Record>
Tooltip tooltip_of(const Record& record) {
  return {record.name, record.lore, record.rarity};
}

}  // namespace

BackpackPanel::BackpackPanel(GameEntity& owner)
    : SidePanel(owner, {.is_out = &GameState::backpack_out,
                        .drop_target = DropTarget::backpack,
                        .art_frame = 1,
                        .first_slot = kFirstSlot,
                        .lowest_anchor = 478,
                        .shortest_tap = 3}) {}

int BackpackPanel::row_count() const {
  const Backpack& backpack = hand_of(owner().game()).backpack();
  // These must be the same three lists that `entry_at` walks, or the last rows would be lost or
  // point past the end.
  return static_cast<int>(backpack.vazud_inventory.size() + backpack.fruit_inventory.size() +
                          backpack.item_inventory.size());
}

double BackpackPanel::end_stop() const {
  // An empty backpack makes this the heading's own slot, 0. The floor of 0 keeps a list that
  // already fits from scrolling backwards.
  return std::max(slot_anchor(kFirstSlot + row_count() - 1) - kFadeOutFrom, 0.0);
}

Tooltip BackpackPanel::describe(int row) const {
  const Backpack& backpack = hand_of(owner().game()).backpack();
  const auto [list, index] = entry_at(backpack, row);
  if (list == BackpackList::creatures) return tooltip_of(backpack.vazud_inventory[index]);
  if (list == BackpackList::fruit) return tooltip_of(backpack.fruit_inventory[index]);
  return tooltip_of(backpack.item_inventory[index]);
}

void BackpackPanel::choose(int row) {
  Hand& hand = hand_of(owner().game());
  // The row is resolved before anything is taken out, since removing an entry shifts the rows
  // after it.
  const auto [list, index] = entry_at(hand.backpack(), row);
  // The hand is given the place counted from 1, so the first entry of a list goes out as 1, not 0.
  hand.take_out(list, index + 1);
}

void BackpackPanel::draw_row(DrawList& out, int row, const RowPlace& place) const {
  constexpr Vec2 kFoot{0, 31};
  constexpr double kPortraitScale = 0.58;
  const Backpack& backpack = hand_of(owner().game()).backpack();
  switch (const auto [list, index] = entry_at(backpack, row); list) {
    case BackpackList::creatures:
      // Only the portrait is moved, 31 pixels down from the picture's point; fruit is drawn right
      // at it. The row's alpha goes to picture and name alike, so they fade together.
      gui_draw_vazud(out, backpack.vazud_inventory[index], place.picture + kFoot, kPortraitScale, 0,
                     place.alpha);
      break;
    case BackpackList::fruit:
      out.sprite(backpack.fruit_inventory[index].sprite, place.picture,
                 {.paint = {kWhite, place.alpha}});
      break;
    case BackpackList::items:
      draw_clothes(out, backpack.item_inventory[index].sprite, place);
      break;
  }
  TextStyle name = caption_style(kNameWidth, place.alpha);
  // Names are set a little smaller than the captions, but not where that would make them hard to
  // read: in a short window they keep the captions' size.
  constexpr double kSmallWindow = 0.8;
  name.scale = panel_scale(owner().state()) < kSmallWindow ? 1 : 0.85;
  name.plain = true;
  // Taking the name from `describe` keeps the row and its tooltip in agreement.
  out.text(describe(row).name, place.caption, name);
}

void BackpackPanel::draw_heading(DrawList& out, double scroll) const {
  // The scroll is subtracted as for a row in slot 0, so the heading moves away with the list
  // instead of staying on top.
  const RowPlace place = place_at(slot_anchor(0) - scroll);
  out.sprite(spr_icon_backpack, place.picture, {.paint = {kWhite, place.alpha}});
  out.text("Backpack", place.caption, caption_style(kNameWidth, place.alpha));
}

}  // namespace radidode
