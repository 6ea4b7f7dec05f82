/*
 * Fills the shared side panel with the day's wares: the base class reaches rows, tooltips,
 * purchases and decoration through the overrides, and a row number is an index into stock_.
 * stock_up() has to run before there is anything to show or buy. The scroll position lives in the
 * caller's ListScroll: answer_tabs() writes it, and draw_tabs() works out from it which tab is
 * lit, so no chosen tab is stored.
 */
#include "store/store_panel.h"

#include "art/store.h"
#include "store/design_pixels.h"
#include "store/purchase.h"

namespace radidode {
namespace {

struct SectionTab {
  std::string_view label;
  Rect zone;
  double scroll;  ///< Puts the section's first row at the top.
  Sprite icon;
  double icon_scale;
};

constexpr std::array<SectionTab, 3> kTabs{{
    {"Fruit", {170, 116, 288, 248}, 0, spr_Fruit_Basic, 0.9},
    {"Vitamins", {170, 253, 288, 385}, 1250, spr_Drive_Run, 0.9},
    {"Eggs", {170, 404, 288, 538}, 1635, spr_Egg, 0.48},
}};

constexpr Vec2 kBalancePlate{320, 59};

// Takes the last tab whose start, less half a row, has been passed, so kTabs must stay sorted by
// scroll. A scroll of 1210 is past 1250 - 48 = 1202 and gives Vitamins, while 1200 still gives
// Fruit. Below -48 no tab matches and the first one stands.
const SectionTab& tab_at(double scroll) {
  constexpr double kHalfARow = 48;
  const SectionTab* current = kTabs.data();
  for (const SectionTab& tab : kTabs) {
    if (scroll > tab.scroll - kHalfARow) current = &tab;
  }
  return *current;
}

}  // namespace

StorePanel::StorePanel(GameEntity& owner)
    : SidePanel(owner, {.is_out = &GameState::vout,
                        .drop_target = DropTarget::store,
                        .art_frame = 0,
                        .first_slot = 0,
                        .lowest_anchor = 502,
                        .shortest_tap = 2}) {}

double StorePanel::end_stop() {
  constexpr int items_total = 45;  // Shelves, stocked or not.
  constexpr double kShelfHeight = 98;
  constexpr double kLeftInView = 120;
  // 98 * 45 - 120 = 4290, whatever the length of today's stock.
  return kShelfHeight * items_total - kLeftInView;
}

void StorePanel::answer_tabs(ListScroll& list) const {
  if (!owner().state().vout) return;
  for (const SectionTab& tab : kTabs) {
    if (pointer_on_tab(tab.zone, tab.label)) list.scroll = tab.scroll;
  }
}

Tooltip StorePanel::describe(int row) const {
  const CatalogueRow& ware = stock_[row];
  return {ware.items_name, ware.items_lore, ware.items_rarity};
}

void StorePanel::choose(int row) { buy(owner().game(), stock_[row]); }

void StorePanel::draw_row(DrawList& out, int row, const RowPlace& place) const {
  constexpr double kPriceWidth = 72;
  draw_ware(out, stock_[row], place);
  out.text(number_text(stock_[row].items_price), place.caption,
           caption_style(kPriceWidth, place.alpha));
}

void StorePanel::draw_ware(DrawList& out, const CatalogueRow& ware, const RowPlace& place) {
  const auto picture = [&](Sprite sprite, double scale, Vec2 shift = {}) {
    out.sprite(sprite, place.picture + shift,
               {.scale = Vec2(scale), .paint = {kWhite, place.alpha}});
  };
  switch (ware.group) {
    case Ware::fruit:
    case Ware::vitamin:
      return picture(ware.items_sprite, 1);
    case Ware::egg:
      return picture(ware.items_sprite, 0.5);
    // A seed is two pictures: the fruit has to be drawn second, or the larger seed would cover it.
    case Ware::seed:
      picture(ware.items_sprite, 0.82);
      return picture(ware.seed_fruit(), 0.42, {2, -6});
    case Ware::hat:
    case Ware::mask:
      return draw_clothes(out, ware.items_sprite, place);
  }
}

void StorePanel::draw_behind(DrawList& out, double scroll) const {
  draw_balance(out);
  draw_tabs(out, scroll);
}

std::vector<Rect> StorePanel::kept_clear(const Atlas& atlas) const {
  const SpriteInfo& plate = atlas[spr_coin_plate];
  // The plate is placed by its origin, so the origin is taken off to get the corner. The offset is
  // the one that draw_balance() applies; if the two differed, tooltips would avoid the wrong spot.
  return {Rect::at(kBalancePlate - plate.origin - Vec2(0, offset()), plate.size)};
}

void StorePanel::draw_balance(DrawList& out) const {
  constexpr Vec2 kAmount{399, 59};
  constexpr double kAmountWidth = 100;
  const Vec2 shift{0, -offset()};
  out.sprite(spr_coin_plate, kBalancePlate + shift);
  out.text(number_text(owner().state().coins), kAmount + shift,
           TextStyle{.font = font_stats, .max_width = kAmountWidth}.centred());
}

void StorePanel::draw_tabs(DrawList& out, double scroll) const {
  constexpr Vec2 kIcon{-5, -17};
  constexpr Vec2 kLabel{-5, 30};
  constexpr double kLabelWidth = 90;
  for (const SectionTab& tab : kTabs) {
    const Vec2 centre = tab_centre(tab.zone, tab.label);
    // Tabs are compared by address, so the loop must go over kTabs by reference; a copy would
    // never be the lit one.
    out.sprite(spr_panel_tab, centre, {.frame = &tab == &tab_at(scroll) ? 1.0 : 0.0});
    out.sprite(tab.icon, centre + kIcon, {.scale = Vec2(tab.icon_scale)});
    out.text(tab.label, centre + kLabel, caption_style(kLabelWidth));
  }
}

}  // namespace radidode
