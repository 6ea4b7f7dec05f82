#include "minigames/frame/frame_overlay.h"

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
  if (title.empty()) return;

  // Opaque, because one overlay's title may lie on the other's.
  out.rounded_rectangle(kTitleTab.grown(2).scaled(title_scale), kTabRadius * title_scale, kTabEdge);
  out.rounded_rectangle(kTitleTab.scaled(title_scale), kTabRadius * title_scale, kTabColor);
  out.text(
      title, Vec2(12 * swell_.value, sway_.value) * title_scale,
      {.font = font_stats, .scale = title_scale, .shadow = TextShadow{{-2, -2}, {kBlack, 0.5}}});
}

bool FrameOverlay::row_clicked(DrawList& out, int row, std::string_view label) const {
  return button_clicked(
      *this, out,
      {.at = grid_place(state(), Column::left, row), .text = label, .scale = state().fit_scale()});
}

}  // namespace radidode
