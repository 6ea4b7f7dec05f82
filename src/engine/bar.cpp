/*
 * Draws a bar in layers, each over the last: background, filling, a pale gloss on the filling's
 * upper half, border.
 */
#include "engine/bar.h"

namespace radidode {

void draw_bar(DrawList& out, const Rect& area, double share, const BarStyle& style) {
  // fmax passes over a NaN share, which thus draws as empty.
  const double filled = std::fmin(std::fmax(share, 0), 1);
  const double radius = area.height() / 3;
  if (style.background) out.rounded_rectangle(area, radius, {*style.background, style.alpha});

  if (filled > 0) {
    Rect filling = area;
    // A share of 0.25 on a width of 100 leaves a gap of 75.
    const double gap = area.width() * (1 - filled);
    (style.from_right ? filling.left : filling.right) += style.from_right ? gap : -gap;
    out.rounded_rectangle(filling, radius, {blend(style.empty, style.full, filled), style.alpha});
    filling.bottom = filling.centre().y;
    out.rounded_rectangle(filling, radius, {kWhite, style.alpha / 4});
  }
  if (style.border) out.frame(area, {kBlack, style.alpha * 0.7}, area.height() / 8, radius);
}

}  // namespace radidode
