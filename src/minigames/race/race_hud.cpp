// The controller's heads-up display.

#include <fmt/core.h>

#include "art/race.h"
#include "core/game.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"
#include "minigames/race/player_racer.h"
#include "minigames/race/race_controller.h"

namespace radidode {
namespace {

struct Call {
  int first_frame;
  int last_frame;
  std::string_view text;
};

// The gaps between calls, such as frames 120 to 125, leave the screen clear. GO! appears on frame
// 381, the first for which has_started() holds.
constexpr std::array<Call, 4> kCountdown{
    {{1, 119, "--3--"}, {126, 244, "--2--"}, {251, 374, "--1--"}, {381, 549, "---GO!---"}}};

/// Keeps small text readable over a crowd.
constexpr Paint kPlate{kInk, 0.7};

/// By terrain.
constexpr std::array kMapColors{Color::hex(0xfff3c4), Color::hex(0x8fe4ff), Color::hex(0xf3d9ff)};

}  // namespace

// Later calls draw over earlier ones: the fade comes before the times, the map and the result,
// which therefore stay readable on black.
void MiniGame3_Race_Controller::draw_gui(DrawList& out) {
  draw_countdown(out);
  draw_fade(out);
  draw_times(out);
  draw_minimap(out);
  draw_result(out);
}

void MiniGame3_Race_Controller::draw_countdown(DrawList& out) const {
  const double s = state().gui_scale();
  const Vec2 centre = state().gui_area().centre();
  const TextStyle style{.font = font_timers, .scale = s};
  for (const Call& call : kCountdown) {
    if (tt < call.first_frame || tt > call.last_frame) continue;
    const Rect plate = Rect::around(centre, out.measure(call.text, style) + Vec2(24, 2) * s);
    out.rounded_rectangle(plate, plate.height() / 2, kPlate);
    out.text(call.text, centre, style.centred());
  }
}

void MiniGame3_Race_Controller::draw_fade(DrawList& out) const {
  constexpr int kFramesPerShade = 5;
  constexpr std::array kShades{0.1, 0.3, 0.6, 0.9};
  if (frames_over_ == 0 || frames_over_ > kFadeFrames) return;
  // Integer division picks the shade: frames 1 to 4 use 0.1, 5 to 9 use 0.3, 10 to 14 use 0.6 and
  // 15 to 19 use 0.9. From frame 20 to 34 the index is past the table, and the fallback of 1 gives
  // full black.
  out.rectangle(state().gui_area(), {kBlack, look_up(kShades, frames_over_ / kFramesPerShade, 1)});
}

void MiniGame3_Race_Controller::draw_times(DrawList& out) const {
  const double s = state().gui_scale();
  const double right = state().gui_width - 10 * s;
  // x = 0 of this rectangle is the right edge of the texts, so before scaling the plate reaches
  // 122 units to the left of it and 5 to the right.
  out.rounded_rectangle(Rect{-122, 5, 5, 62}.scaled(s).moved({right, 0}), 10 * s, kPlate);
  TextStyle style{.font = font_timers, .scale = s, .halign = HAlign::right};
  out.text(race_time_text("Time: ", clock.time()), {right, 10 * s}, style);
  style.paint = kCyan;
  out.text(race_time_text("Best: ", record()), {right, 32 * s}, style);
}

void MiniGame3_Race_Controller::draw_minimap(DrawList& out) const {
  // World to map: a point at (3800, 1900) lands on (100, 50).
  constexpr double kScale = 1.0 / 38;
  constexpr Rect kBox{5, 5, 180, 109};
  constexpr double kRounding = 10;
  // Dividing the area by the GUI scale lets the code below use fixed units, whatever the scale.
  const auto layout = out.in_view(state().gui_area().scaled(1 / state().gui_scale()));

  out.rounded_rectangle(kBox, kRounding, {kBlack, 0.2});
  out.frame(kBox, {kBlack, 0.2}, 1, kRounding);
  out.sprite(spr_Map, {10, 10}, {.paint = {kWhite, 0.4}});
  for (const TrackCell& cell : course().cells()) {
    out.rectangle(cell.area().scaled(kScale), {look_up(kMapColors, cell.terrain, kWhite), 0.6});
  }
  out.stretched({.sprite = spr_race_finish, .part = {0, 0, 3.0 / 14, 1}},
                Rect::around(course().finish(), kTrackCellSize * Vec2(1, 0.6)).scaled(kScale));

  const Racer& own = player();
  for (const Racer& racer : world().all<Racer>()) {
    const Circle dot{racer.position() * kScale, &racer == &own ? 3.0 : 2.0};
    // A larger disc underneath leaves a rim of 0.75 around the dot: 3.75 under the player's 3,
    // 2.75 under a rival's 2.
    out.disc({dot.centre, dot.radius + 0.75}, kInk);
    out.disc(dot, racer.vcolor);
  }
}

void MiniGame3_Race_Controller::draw_result(DrawList& out) const {
  constexpr int kLastPlaceTold = 4;
  // Place 0 would pass this test, so the player's racer needs its place before race_over is set.
  if (!race_over || player().place > kLastPlaceTold) return;
  constexpr double kLift = 78;  // The box hangs below its point, and would cover the winner.
  const Vec2 at{state().gui_width / 2, state().gui_height / 8 - kLift * state().gui_scale()};
  draw_snug_tutorial(game(), out, at,
                     fmt::format("You got {} place!", race_place_text(player().place)));
}

}  // namespace radidode
