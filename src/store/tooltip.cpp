/*
 * Draws a box with a name line and the lore below it. The text is measured first, the box is built
 * around it and moved clear of the window's edges and the kept areas, and only then is anything
 * drawn, at places taken from the moved box.
 */
#include "store/tooltip.h"

#include "core/ui/keep_inside.h"
#include "core/ui/style.h"
#include "core/vazud_record.h"

namespace radidode {
namespace {

constexpr std::array kRarityColors{kWhite, kGreen, kCyan, kBlue, kRed, kPurple};
constexpr Color kLoreColor{128, 200, 255};
constexpr Font kLoreFont{.size = font_timers.size, .slant = 0.18};

constexpr Vec2 kCornerFromPointer{200, -10};
constexpr Vec2 kPadding{12, 8};
constexpr double kLinePitch = 30;
constexpr double kWidestText = 560;
constexpr double kCornerRadius = 12;

// Picks the outline by the green part alone: below 128 counts as dark and gets white. The lore
// colour, with 200, gets ink.
TextStyle line_style(Font font, Color color) {
  constexpr int kBrightGreen = 128;
  const bool is_dark = color.green < kBrightGreen;
  return {
      .font = font, .paint = color, .max_width = kWidestText, .outline = is_dark ? kWhite : kInk};
}

}  // namespace

void draw_tooltip(const Game& game, DrawList& out, const Tooltip& tooltip, Vec2 pointer,
                  const std::vector<Rect>& keep_off) {
  TextStyle name = line_style(font_stats, look_up(kRarityColors, tooltip.rarity, kWhite));
  name.plain = true;
  const TextStyle lore = line_style(kLoreFont, kLoreColor);
  const Vec2 lore_size = out.measure(tooltip.lore, lore);
  // The wider of the two texts sets the width; the height is one line for the name plus however
  // many the lore wraps to.
  const Vec2 text_size{std::max(out.measure(tooltip.name, name).x, lore_size.x),
                       kLinePitch + lore_size.y};
  Rect box = Rect::at(pointer + kCornerFromPointer, text_size + 2.0 * kPadding);
  box = box.moved(inward_shift_clear_of(game, out, box, keep_off));

  // The grey lies on a solid ground, or the tabs' labels would show through the words.
  out.rounded_rectangle(box, kCornerRadius, kBlack);
  out.rounded_rectangle(box, kCornerRadius, {kGrey, 0.5});
  out.frame(box, kInk, 3, kCornerRadius);
  out.text(tooltip.name, box.origin() + kPadding, name);
  out.text(tooltip.lore, box.origin() + kPadding + Vec2(0, kLinePitch), lore);
}

}  // namespace radidode
