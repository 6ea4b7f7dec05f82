/*
 * Draws the clock and the score from the game state, which is read afresh at each draw. Two
 * helpers do the work for both views; the classes choose the place and skip the view that is not
 * theirs, so one of each pair shows at a time.
 */
#include "minigames/rock_paper_scissors/readouts.h"

#include <fmt/core.h>

#include "core/ui/style.h"
#include "engine/draw_list.h"
#include "minigames/rock_paper_scissors/rules.h"

namespace radidode {
namespace {

constexpr TextStyle kDigits{.font = font_timers, .scale = 2, .valign = VAlign::middle};
constexpr double kClockHeight = 100;
constexpr double kScoreHeight = 110;

/// In two halves, so that the colon stays put while the digits change.
void draw_clock(DrawList& out, Vec2 at, const GameState& state) {
  constexpr Vec2 kGap{2, 0};
  const int seconds = seconds_left(state.minigametimer);
  TextStyle style = kDigits;
  style.halign = HAlign::right;
  // With 125 seconds left, "2:" ends just left of the point and "05" starts just right of it.
  out.text(fmt::format("{}:", seconds / 60), at - kGap, style);
  out.text(fmt::format("{:02}", seconds % 60), at + kGap, kDigits);
}

void draw_score(DrawList& out, Vec2 at, const GameState& state) {
  // A score of -3 shows as 0, while the state keeps its value.
  out.text(number_text(std::max(std::round(state.minigame1score), 0.0)), at, kDigits.centred());
}

}  // namespace

void MiniGame1_Time::draw(DrawList& out) {
  if (!in_3d()) draw_clock(out, position(), state());
}

void MiniGame1_Score::draw(DrawList& out) {
  if (!in_3d()) draw_score(out, position(), state());
}

void MiniGame1_D3D_Time::draw(DrawList& out) {
  if (!in_3d()) return;
  const auto upright = out.upright_at({x, y, kClockHeight});
  draw_clock(out, {}, state());
}

void MiniGame1_D3D_Score::draw(DrawList& out) {
  if (!in_3d()) return;
  const auto upright = out.upright_at({x, y, kScoreHeight});
  draw_score(out, {}, state());
}

}  // namespace radidode
