#pragma once

#include "engine/draw_list.h"

namespace radidode {

/// The space over a footprint between two heights.
struct Volume {
  Rect footprint;
  double bottom = 0;
  double top = 0;
};

/// The picture's top edge lies on the far side.
void draw_floor(DrawList& out, const Texture& texture, const Rect& area, double z);

/// Upright from `left` to `right`, seen from either side.
void draw_wall(DrawList& out, const Texture& texture, Vec2 left, Vec2 right, double bottom,
               double top);

/// The texture once on each face, lit from the upper left. The far faces come first.
void draw_block(DrawList& out, const Texture& texture, const Volume& volume);

struct CylinderStyle {
  int segments = 24;
  bool closed = true;
  int repeats_around = 1;  ///< Must divide `segments`.
  int repeats_up = 1;
};

/// Upright, lit like a block. The far side comes first.
void draw_cylinder(DrawList& out, const Texture& texture, const Volume& volume,
                   const CylinderStyle& style = {});

}  // namespace radidode
