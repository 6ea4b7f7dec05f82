#include "minigames/frame/frame_overlay.h"

#include <algorithm>

#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"
#include "minigames/frame/arcade_piece.h"

namespace radidode {
namespace {

constexpr int kFreezeDelay = 5;
constexpr Rect kTitleTab{-16, -16, 298, 32};
constexpr double kTabRadius = 14;
constexpr Color kTabColor = Color::hex(0xc9503c);
constexpr Color kTabEdge = Color::hex(0x7a2c20);

}  // namespace

void FrameOverlay::create() { set_timer(Timer::freeze, kFreezeDelay); }

void FrameOverlay::timer_fired(TimerId /*timer*/) { world().freeze_all<ArcadePiece>(); }

void FrameOverlay::draw_backdrop(DrawList& out, std::string_view title, double title_scale) {
  dim_screen(*this, out);
  swell_.advance();
  sway_.advance();
  header_bottom_ = 0;
  if (title.empty()) return;

  constexpr double kGap = 4;
  const Rect edge = kTitleTab.grown(2).scaled(title_scale);
  header_bottom_ = edge.bottom + kGap * title_scale;
  // Opaque, because one overlay's title may lie on the other's.
  out.rounded_rectangle(edge, kTabRadius * title_scale, kTabEdge);
  out.rounded_rectangle(kTitleTab.scaled(title_scale), kTabRadius * title_scale, kTabColor);
  out.text(
      title, Vec2(12 * swell_.value, sway_.value) * title_scale,
      {.font = font_stats, .scale = title_scale, .shadow = TextShadow{{-2, -2}, {kBlack, 0.5}}});
}

bool FrameOverlay::row_clicked(DrawList& out, int row, std::string_view label) const {
  const double button_scale = state().fit_scale();
  // Where the title would meet the first button, swollen under the pointer as it is after a
  // tap, the whole column moves down to clear it.
  const double first_top =
      grid_place(state(), Column::left, 0).y - kButtonSize.y / 2 * kHoverSwell * button_scale;
  const Vec2 drop{0, std::max(0.0, header_bottom_ - first_top)};
  return button_clicked(
      *this, out,
      {.at = grid_place(state(), Column::left, row) + drop, .text = label, .scale = button_scale});
}

}  // namespace radidode
