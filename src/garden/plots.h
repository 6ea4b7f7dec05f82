#pragma once

#include "core/game_entity.h"

namespace radidode {

/// One plot of the garden, with its top left corner at its position.
class GardenSection : public GameEntity {
 public:
  GardenSection() { hit_box = Rect::at({}, kDesignSize); }
};

bool is_inside_plots(const World& world, Vec2 point);

/// Pushes a walker that has left the plots back in. Does nothing while there are none.
void keep_inside_plots(GameEntity& walker);

/// Goods may lie anywhere in the garden's width, also where it is still being built.
void keep_inside_garden(GameEntity& thing);

}  // namespace radidode
