/*
 * Draws the score panel that the start and game-over overlays share. The room above the caller's
 * lower limit fixes one scale, and panel, heading and rows are all laid out from it, so they
 * shrink together. Nothing is kept between calls: the scores are read from the game state each
 * time.
 */
#include "minigames/frame/highscore_table.h"

#include <algorithm>

#include <fmt/core.h>

#include "art/common.h"
#include "core/game.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

constexpr int kPlaces = 8;
constexpr double kTop = 32;
constexpr double kWidth = 340;
constexpr double kHeadingHeight = 50;
constexpr double kLinePitch = 32;
constexpr double kPadding = 16;
constexpr Color kBoxColor = Color::hex(0x9fdccf);
constexpr std::array kMedals{Color::hex(0xffc83d), Color::hex(0xdfe6f0), Color::hex(0xe0a068)};

// The place counts from 0 and is printed from 1. A score of 0 keeps its number but takes the box's
// own colour and no star.
void draw_score(DrawList& out, const Rect& box, int place, double score, double scale) {
  const Color color = score > 0 ? look_up(kMedals, place, kWhite) : kBoxColor;
  const double padding = kPadding * scale;
  // At scale 1 the box is 308 wide: text starts 16 in and may take 244, which leaves 48 at the
  // right for the star.
  out.text(fmt::format("{}. {:.0f}", place + 1, score), {box.left + padding, box.centre().y},
           {.font = font_timers,
            .scale = scale,
            .paint = color,
            .valign = VAlign::middle,
            .max_width = box.width() - 4 * padding});
  if (score > 0 && place < std::ssize(kMedals)) {
    out.sprite(spr_star, {box.right - padding, box.centre().y},
               {.scale = Vec2(0.36 * scale), .paint = color});
  }
}

}  // namespace

void draw_highscore_table(Game& game, DrawList& out, double bottom) {
  // The height comes to 50 + 8 * 32 + 16 = 322, so a bottom of 193 leaves 161 and halves the
  // scale. The lower bound of 0.1 keeps the scale positive even when the bottom lies above kTop.
  constexpr Vec2 kSize{kWidth, kHeadingHeight + kPlaces * kLinePitch + kPadding};
  constexpr double kSmallest = 0.1;
  // A short window shrinks it until it fits, as wide as the window allows.
  const double scale =
      std::max(std::min((bottom - kTop) / kSize.y, game.state.capped_gui_scale()), kSmallest);
  const double middle = game.state.gui_width * 0.75;
  const Rect panel = Rect::at({middle - kWidth / 2 * scale, kTop}, kSize * scale);
  out.rounded_rectangle(panel, kPadding * scale, {kInk, 0.85});
  out.readable(panel);
  out.frame(panel, Color::hex(0x43a796), 3 * scale, kPadding * scale);
  out.text("Highscores:", {middle, kTop + kHeadingHeight / 2 * scale},
           TextStyle{.font = font_stats, .scale = scale, .paint = kMedals[0]}.centred());

  const HighscoreTable* table = game.state.highscores_of(game.scene());
  for (int place = 0; place < kPlaces; ++place) {
    // The half centres a box in its line: at scale 1 the first centre lies at 32 + 50 + 16 = 98,
    // and boxes 28 high leave gaps of 4.
    const Rect box =
        Rect::around({middle, kTop + (kHeadingHeight + (place + 0.5) * kLinePitch) * scale},
                     Vec2(kWidth - 2 * kPadding, kLinePitch - 4) * scale);
    out.frame(box, {kBoxColor, 0.6}, 1.5 * scale, kPadding / 2 * scale);
    // Without a table for this scene the eight frames still show, but empty.
    if (table != nullptr) draw_score(out, box, place, table->at(place), scale);
  }
}

}  // namespace radidode
