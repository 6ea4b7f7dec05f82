/*
 * Lets a board offer creatures from a list of copied records. A board first calls
 * bulletin_vazud_data to fill the list, then calls run in each frame, which has the row draw the
 * candidates and turns a tapped row into a record. The answer points into the list, so it holds
 * only until the next refill.
 */
#include "services/bulletin/creature_picker.h"

#include "core/ui/button.h"
#include "core/ui/style.h"
#include "creatures/deze.h"
#include "creatures/portrait.h"
#include "engine/utf8.h"

namespace radidode {
namespace {

constexpr std::size_t kLongestName = 22;
constexpr std::size_t kLongestLore = 64;

// Counts whole characters and not bytes, so an accented letter is not cut in half. What is left in
// rest is measured off the end of text: with a limit of 22, a name of 24 characters keeps 22 and
// gains "..", while one of exactly 22 stays as it is.
std::string shortened(std::string_view text, std::size_t most_characters) {
  std::string_view rest = text;
  for (std::size_t i = 0; i < most_characters && !rest.empty(); ++i) take_character(rest);
  const std::string kept(text.substr(0, text.size() - rest.size()));
  return rest.empty() ? kept : kept + "..";
}

std::string on_one_line(std::string_view text, std::size_t most_characters) {
  std::string line = shortened(text, most_characters);
  const auto is_break = [](char each) { return each == '#' || each == '\r' || each == '\n'; };
  std::replace_if(line.begin(), line.end(), is_break, ' ');
  return line;
}

void draw_candidate(Panel& panel, const VazudRecord& creature, Vec2 centre, bool is_hired) {
  constexpr Vec2 kFoot{0, 52};
  constexpr Vec2 kName{0, -40};
  constexpr double kNameWidth = 0.8 * kButtonSize.x;
  constexpr double kSize = 0.72;  // The tallest form then stays below its name.
  constexpr double kFaded = 0.35;
  const double scale = panel.scale;
  const TextStyle label =
      TextStyle{
          .font = font_stats, .scale = scale, .max_width = kNameWidth * scale, .outline = kInk}
          .centred();

  gui_draw_vazud(panel.out, creature, centre + kFoot * scale, kSize * scale,
                 panel.bulletin.gui_vazud_index, is_hired ? kFaded : 1);
  // A "#" in a name has to show as itself, so the name is drawn plain. The label below is not,
  // since its leading "#" is a line break.
  TextStyle as_typed = label;
  as_typed.plain = true;
  panel.out.text(creature.name, centre + kName * scale, as_typed);
  if (is_hired) panel.out.text("#Already hired.", centre, label);
}

}  // namespace

void CreaturePicker::bulletin_vazud_data(const World& world) {
  vazud_inventory.clear();
  for (const Deze& creature : world.all<Deze>()) {
    VazudRecord& row = vazud_inventory.emplace_back(creature.record());
    row.name = shortened(row.name, kLongestName);  // Drawn as typed, "#" and all.
    row.lore = on_one_line(row.lore, kLongestLore);
  }
}

const VazudRecord* CreaturePicker::run(Panel& panel, std::string_view question,
                                       std::optional<Job> vacancy) {
  const auto is_hired = [&](std::size_t row) { return vazud_inventory[row].job == vacancy; };
  const auto draw_row = [&](std::size_t row, Vec2 centre) {
    draw_candidate(panel, vazud_inventory[row], centre, is_hired(row));
  };
  const auto tapped = row_.run(
      panel, {.question = question, .count = vazud_inventory.size(), .decorate = draw_row});
  // No tap and a tap on a creature that already holds the job both give null, so callers need only
  // one test.
  return tapped && !is_hired(*tapped) ? &vazud_inventory[*tapped] : nullptr;
}

}  // namespace radidode
