/*
 * Runs a title scene whose two buttons are bands tested by the pointer's height alone. Creation
 * picks a quip and derives `yscale`, which the hit tests, the bars' stretch and the lower bar's
 * place all share. Each step refreshes the two hover flags, and drawing lights the bars from those
 * flags without testing the pointer again. The sun's angle and the quip's bob advance inside the
 * drawing, so their speed follows the number of draws, not of steps.
 */
#include "services/menus/old_title.h"

#include "art/menus.h"
#include "core/game.h"
#include "core/ui/style.h"
#include "services/menus/quips.h"

namespace radidode {
namespace {

// The draw runs from slot 0, so the blank line can come up, and the quips after slot 20 do not.
constexpr int kLastEarlyQuip = 20;

// The bands. Only the first of these is in pixels; the rest count in `yscale`.
constexpr double kTopBandStart = 10;
constexpr double kTopBandEnd = 38;
constexpr double kBottomBandStart = 80;
// With `yscale` at 7.2 the lower band starts at 576, lights up to 705.6 and takes presses up to
// 720.
constexpr double kBottomHoverEnd = 98;
constexpr double kBottomPressEnd = 100;

constexpr Vec2 kSun{127, 80};

/// Long enough to leave the view, however far the keys have panned it.
void draw_sunbeams(DrawList& out, double angle) {
  constexpr int kBeams = 12;
  // Twelve beams give a pitch of 30 degrees. Each triangle fills half of that, so 15 degrees of
  // light alternate with 15 of sky.
  constexpr double kPitch = 360.0 / kBeams;
  constexpr double kLength = 3000;
  for (int beam = 0; beam < kBeams; ++beam) {
    const double start = angle + beam * kPitch;
    out.triangle(kSun, kSun + unit_vector(start) * kLength,
                 kSun + unit_vector(start + kPitch / 2) * kLength, {Color::hex(0xfff6c9), 0.22});
  }
}

}  // namespace

void Main_Menu::create() {
  menutr = random().whole(0, kLastEarlyQuip);
  yscale = world().view.height() / 100;
}

void Main_Menu::pointer_events() {
  if (!world_button(game()).pressed) return;
  // One press can hit one band at most: the top band ends at 38 scaled units, well before the
  // lower one begins at 80.
  if (pointer_in_top_band()) game().go_to(Scene::DezeGarden);
  if (pointer_in_bottom_band(kBottomPressEnd)) world().end_game();
}

void Main_Menu::step() {
  mm1 = pointer_in_top_band();
  mm4 = pointer_in_bottom_band(kBottomHoverEnd);

  constexpr double kStretch = 0.1;
  constexpr double kCompactScale = 2;
  // The hover flags above were set with the scale as it stood before these keys. Right comes last,
  // so it overrides up and down when they are held together.
  if (input().held(Key::up)) yscale += kStretch;
  if (input().held(Key::down)) yscale -= kStretch;
  if (input().held(Key::right)) yscale = kCompactScale;
}

void Main_Menu::draw(DrawList& out) {
  spin = wrap_degrees(spin + 1);
  quip_bob_.advance();
  draw_backdrop(out);

  out.text("Radidode, Alpha 0.1 - " RADIDODE_WEB_ADDRESS, {10, game().traits().size.y - 30},
           {.font = font6, .paint = kInk});
  constexpr double kQuipInset = 64;
  const Rect& view = world().view;
  out.text(array_menutext()[menutr],
           {view.right - kQuipInset, view.bottom - kQuipInset - quip_bob_.value},
           {.font = font_timers,
            .paint = kBlack,
            .halign = HAlign::right,
            .max_width = view.width() * 0.45});

  draw_bar(out, {15, 20}, "Radidode", 21, mm1);
  draw_bar(out, {5, kBottomBandStart * yscale}, "Exit", (kBottomBandStart + 1) * yscale, mm4);
}

bool Main_Menu::pointer_in_top_band() const {
  const double pointer = game().view_pointer().y;
  return kTopBandStart < pointer && pointer < kTopBandEnd * yscale;
}

bool Main_Menu::pointer_in_bottom_band(double end) const {
  const double pointer = game().view_pointer().y;
  return kBottomBandStart * yscale < pointer && pointer < end * yscale;
}

/// The sky and the hills are far away: they stay put when the view pans.
void Main_Menu::draw_backdrop(DrawList& out) const {
  const Rect& view = world().view;
  out.gradient(view, Color::hex(0x66c3ea), Color::hex(0xdff6f7));
  // The sun and its beams keep a fixed place in the scene, while the sky, the hills and the logo
  // are placed from the view's own edges.
  draw_sunbeams(out, spin);
  out.sprite(spr_title_sun, kSun, {.angle = spin});
  out.sprite(spr_title_hills, {view.left, view.bottom});

  constexpr Vec2 kLogoPlace{610, 140};
  constexpr double kDozingFrame = 0;
  out.sprite(spr_logo, view.origin() + kLogoPlace, {.frame = kDozingFrame, .scale = Vec2(1.75)});
}

void Main_Menu::draw_bar(DrawList& out, Vec2 at, std::string_view text, double text_y,
                         bool lit) const {
  constexpr double kWidthScale = 5;
  constexpr double kTextLeft = 4;
  // A lit bar doubles its width scale from 5 to 10 and goes from half to full opacity.
  out.sprite(spr_title_bar, at,
             {.scale = {kWidthScale * (lit ? 2 : 1), yscale}, .paint = {kWhite, lit ? 1 : 0.5}});
  out.text(text, {kTextLeft, text_y},
           {.font = {44}, .paint = lit ? kCyan : kWhite, .outline = kInk});
}

}  // namespace radidode
