/*
 * Lists four entries over a repeating backdrop and goes to the scene of the one that is pressed.
 * RowMenu gets the row zones in the constructor, does the hit test and calls choose() with a row
 * number. That number indexes kRows and kEntries alike, so zone, label and scene belong together
 * by position.
 */
#include "minigames/old_menus/game_menu.h"

#include "art/old_menus.h"
#include "core/game.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

// Endless sideways, so only the height tells the rows apart, wherever the view has been panned.
constexpr Rect across(double top, double bottom) {
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  return {-kEndless, top, kEndless, bottom};
}

constexpr std::array kRows{across(75, 165), across(175, 265), across(275, 365), across(375, 465)};

struct Entry {
  std::string_view label;
  Scene scene;
};

constexpr std::array<Entry, kRows.size()> kEntries{{
    {"Rock, Paper, Vazud!", Scene::room1},
    {"Fly, Vazud, Fly!", Scene::room2},
    {"Vazud Ball!", Scene::room4},
    {"Back", Scene::DezeGarden},
}};

constexpr Color kAwning = Color::hex(0x7a2c20);
constexpr Color kFloor = Color::hex(0x6e4426);
constexpr double kBannerInset = 12;
constexpr double kBannerRadius = 20;
constexpr Vec2 kLabelInset{24, 8};

}  // namespace

GameRoomBG::GameRoomBG() : RowMenu(kRows) {}

void GameRoomBG::choose(std::size_t row) { game().go_to(kEntries.at(row).scene); }

void GameRoomBG::draw(DrawList& out) {
  draw_backdrop(out, spr_old_booth, kAwning, kFloor);
  out.sprite(spr_old_game_list, position());
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    // The zones have no finite sides, so the frame takes its own from the design width.
    const Rect banner{kBannerInset, kRows[row].top, kDesignSize.x - kBannerInset,
                      kRows[row].bottom};
    if (is_hovered(row)) out.frame(banner, kCyan, 4, kBannerRadius);
    out.text(kEntries[row].label, banner.origin() + kLabelInset,
             {.font = font_stats, .scale = 1.6, .paint = label_color(row), .outline = kInk});
  }
}

}  // namespace radidode
