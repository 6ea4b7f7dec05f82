/*
 * Lets the player pick a level and then a course, all within one scene. The page in click selects
 * a block of kPages, and drawing and choosing both look their entries up there, so what a row says
 * and what it does come from one place. RowMenu reports the pressed row; choose() then either
 * turns the page or leaves for a scene.
 */
#include "minigames/old_menus/race_menu.h"

#include <variant>

#include "art/old_menus.h"
#include "core/game.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

using Page = Race_Controller::Page;

constexpr std::array<Rect, 5> kRows{
    {{1, 10, 200, 38}, {1, 40, 200, 58}, {1, 60, 200, 78}, {1, 80, 200, 98}, {1, 100, 200, 118}}};

struct Entry {
  std::string_view label;  ///< Without one the row is not drawn, but it still acts.
  std::variant<Page, Scene> leads_to;
};

using Entries = std::array<Entry, kRows.size()>;

// clang-format off
constexpr std::array<Entries, 4> kPages{{
    {{{"Beginner", Page::beginner}, {"Medium", Page::medium}, {"Advanced", Page::advanced},
      {"Back", Scene::DezeGarden}, {"", Scene::DezeGarden}}},
    {{{"Running", Scene::Race_B_1}, {"Swimming", Scene::Race_B_2}, {"Flying", Scene::Race_B_3},
      {"JoAT", Scene::Race_B_4}, {"Back", Page::levels}}},
    {{{"Running", Scene::Race_M_1}, {"Swimming", Scene::Race_M_2}, {"Flying", Scene::Race_M_3},
      {"JoAT", Scene::Race_M_4}, {"Back", Page::levels}}},
    {{{"Aqua", Scene::Race_A_1}, {"Turquoise", Scene::Race_A_2}, {"Jade", Scene::Race_A_3},
      {"Diamond", Scene::Race_A_4}, {"Back", Page::levels}}},
}};
// clang-format on

constexpr Color kSky = Color::hex(0x6ec6ee);
constexpr Color kLawn = Color::hex(0x7cc25e);
constexpr Vec2 kTitleCentre{584, 52};
constexpr Vec2 kCardCorner{508, 116};
constexpr double kButtonHeight = 18;

// Page's order must match that of kPages, as its value is the index: medium is 2, the block of
// Race_M scenes.
const Entries& entries_of(Page page) { return kPages.at(static_cast<std::size_t>(page)); }

void draw_title(DrawList& out) {
  out.sprite(spr_old_race_title, kTitleCentre);
  out.text("Deze Racing", kTitleCentre,
           TextStyle{.font = font_stats, .scale = 2, .outline = Color::hex(0x7a2c20)}.centred());
}

}  // namespace

Race_Controller::Race_Controller() : RowMenu(kRows) {}

void Race_Controller::choose(std::size_t row) {
  const auto& leads_to = entries_of(click).at(row).leads_to;
  // An entry holds one of two types, so once Scene is ruled out the std::get below cannot fail.
  if (const Scene* scene = std::get_if<Scene>(&leads_to)) return game().go_to(*scene);
  click = std::get<Page>(leads_to);
}

void Race_Controller::draw(DrawList& out) {
  draw_backdrop(out, spr_old_racetrack, kSky, kLawn);
  out.sprite(spr_old_signpost, position());
  draw_title(out);
  draw_rows(out);
  card_.draw(out, kCardCorner);
}

void Race_Controller::draw_rows(DrawList& out) const {
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const std::string_view label = entries_of(click)[row].label;
    if (label.empty()) continue;
    // Measured up from the zone's bottom, because the first zone is 28 deep and the others 18. The
    // centres come out at 38 - 9 = 29, 58 - 9 = 49 and so on, evenly 20 apart.
    const Vec2 centre{kRows[row].centre().x, kRows[row].bottom - kButtonHeight / 2};
    out.sprite(spr_old_race_button, centre, {.frame = is_hovered(row) ? 1.0 : 0.0});
    out.text(label, centre,
             TextStyle{.font = font_timers, .scale = 0.75, .paint = label_color(row)}.centred());
  }
}

}  // namespace radidode
