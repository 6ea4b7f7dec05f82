/*
 * Gives the boards their shared drawing tools: the frame, the speech box, the poster and the
 * button grid. Positions start from the window's size and offsets are multiplied by scale, so the
 * layout keeps its proportions. Buttons are drawn and tested in one call, and the menu delay is
 * checked there.
 */
#include "services/bulletin/panel.h"

#include <algorithm>

#include "art/bulletin.h"
#include "core/ui/button.h"
#include "core/ui/message_box.h"

namespace radidode {

Panel::Panel(Bulletin& owner, DrawList& list)
    : bulletin(owner),
      game(owner.game()),
      state(owner.state()),
      out(list),
      scale(state.fit_scale()) {}

void Panel::draw_frame(std::string_view title) {
  constexpr Vec2 kTitleAt{34, 26};
  constexpr Font kTitleFont{32};
  dim_screen(bulletin, out);
  out.stretched({.sprite = spr_bulletin_backdrop, .paint = {kWhite, 0.95}}, state.gui_area());
  out.text(title, kTitleAt * scale,
           {.font = kTitleFont,
            .scale = scale,
            .valign = VAlign::middle,
            .shadow = TextShadow{Vec2(-2 * scale)}});
}

// Columns are counted from the middle of the four, which is 1.5: at scale 1, column 0 lies 339
// left of the window's centre and column 3 lies 339 right of it. Fractions are allowed, and
// posters use them to sit between buttons.
Vec2 Panel::place(Cell cell) const {
  constexpr Vec2 kPitch{226, kButtonSize.y};
  constexpr double kFirstRow = 114;
  return {state.gui_width / 2 + (cell.column - kRightColumn / 2) * kPitch.x * scale,
          state.gui_height / 6 + (kFirstRow + cell.row * kPitch.y) * scale};
}

void Panel::say(std::string_view line, double across) {
  // Just above the first row of buttons, which stands a sixth of the window down, as the box does
  // on the design screen. It grows downward with each further line.
  constexpr double kBelowSixth = 0.19 * kDesignSize.y - kDesignSize.y / 6;
  constexpr double kLineHeight = 32;
  // A "#" starts a new line, so a line of speech with one of them has its centre moved down by 32
  // at scale 1.
  const auto breaks = static_cast<double>(std::count(line.begin(), line.end(), '#'));
  say_at({state.gui_width * across,
          state.gui_height / 6 + (kBelowSixth + breaks * kLineHeight) * scale},
         line);
}

void Panel::say_at(Vec2 centre, std::string_view line) {
  constexpr double kBoxDrop = 96;
  draw_snug_tutorial(game, out, centre - Vec2(0, kBoxDrop * scale), line);
}

void Panel::pin_poster(Cell cell, double size) {
  out.sprite(spr_bulletin_poster, place(cell),
             {.frame = static_cast<double>(bulletin.type), .scale = Vec2(size * scale)});
}

bool Panel::button(Cell cell, std::string_view text, Delay delay) {
  return button_at(place(cell), text, delay);
}

bool Panel::button_at(Vec2 centre, std::string_view text, Delay delay) {
  // Drawn and asked even while the delay runs; only the answer is held back. Testing the delay
  // first would make the buttons vanish until it ended.
  const bool clicked = button_clicked(bulletin, out, {.at = centre, .text = text, .scale = scale});
  return clicked && (delay == Delay::none || bulletin.menutimer == 0);
}

// Saying goodbye closes the board here, but a chosen service is only reported, and the caller has
// to turn the page.
bool Panel::greet(std::string_view greeting, std::string_view service) {
  pin_poster({1.1, 1.25});
  say(greeting);
  const bool chosen = button({kRightColumn, 0.7}, service);
  if (button({kRightColumn, 1.8}, "Bye!")) close();
  return chosen;
}

}  // namespace radidode
