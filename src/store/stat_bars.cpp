/*
 * Draws the bars for an ability's progress and the thin line for its lifetime points. The line is
 * made of coats painted over one another, each standing for a longer band of points than the last.
 */
#include "store/stat_bars.h"

namespace radidode {

void draw_stat_bar(DrawList& out, Sprite art, Vec2 corner, double percent) {
  out.sprite(art, corner);
  const double share = std::clamp(percent / 100, 0.0, 1.0);
  if (share <= 0) return;
  // The filling is cropped and narrowed by the same share, so its art is cut off and not squeezed:
  // 25 percent shows its left quarter, 61 pixels wide.
  out.stretched({.sprite = art, .frame = 1, .part = {0, 0, share, 1}},
                Rect::at(corner, {kStatBarSize.x * share, kStatBarSize.y}));
}

std::array<LifetimeLayer, 5> lifetime_layers(double points) {
  constexpr double kTooFewToShow = 250;
  const auto band = [points](Color color, double from, double length) {
    const double share = std::clamp((points - from) / length, 0.0, 1.0);
    return LifetimeLayer{color, points > kTooFewToShow ? share : 0};
  };
  // Each band starts where the one before ends. At 5000 points yellow is full, orange is (5000 -
  // 2500) / 5000, or half, and the rest are 0. At 250 or fewer all are 0.
  return {band(kYellow, 0, 2500), band(kOrange, 2500, 5000), band(kRed, 7500, 10000),
          band(kPurple, 17500, 25000), band(kWhite, 42500, 50000)};
}

void draw_lifetime_line(DrawList& out, Vec2 corner, double points) {
  constexpr Vec2 kInset{10, 19};
  constexpr Vec2 kSize{kStatBarSize.x - 2 * kInset.x, 6};
  for (const LifetimeLayer& layer : lifetime_layers(points)) {
    // Later bands start higher, so once one is empty the rest are too.
    if (layer.share <= 0) return;
    const Rect line = Rect::at(corner + kInset, {kSize.x * layer.share, kSize.y});
    out.rounded_rectangle(line.grown(1), kSize.y / 2, kBlack);
    out.rounded_rectangle(line, kSize.y / 2, layer.color);
  }
}

}  // namespace radidode
