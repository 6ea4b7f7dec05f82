#pragma once

#include <optional>

#include "engine/draw_list.h"

namespace radidode {

struct BarStyle {
  Color empty = kRed;  ///< The filling's colour runs between these two.
  Color full = kGreen;
  double alpha = 1;
  std::optional<Color> background;
  bool border = false;
  bool from_right = false;
};

/// `share` is kept within 0 to 1.
void draw_bar(DrawList& out, const Rect& area, double share, const BarStyle& style);

}  // namespace radidode
