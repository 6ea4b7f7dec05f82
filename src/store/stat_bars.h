#pragma once

#include <array>

#include "engine/draw_list.h"

namespace radidode {

inline constexpr Vec2 kStatBarSize{244, 24};

/// `art` has the empty bar and its filling; `percent` is 0 to 100.
void draw_stat_bar(DrawList& out, Sprite art, Vec2 corner, double percent);

/// One coat of the line that shows an ability's lifetime points.
struct LifetimeLayer {
  Color color;
  double share = 0;  ///< Of the line's length; 0 for a band that has not been reached.
};

/// From the lowest coat to the topmost.
std::array<LifetimeLayer, 5> lifetime_layers(double points);

/// Along the lower edge of the bar at that corner.
void draw_lifetime_line(DrawList& out, Vec2 corner, double points);

}  // namespace radidode
