/*
 * Takes an entity's sprite, position and scale into a `Placement` and puts them back, where an
 * empty field leaves the entity's own value.
 */
#include "core/save/save_data.h"

namespace radidode {

Placement Placement::of(const Entity& entity) {
  return {.sprite = entity.sprite,
          .x = entity.x,
          .y = entity.y,
          .z = entity.z,
          .xscale = entity.scale.x,
          .yscale = entity.scale.y};
}

void Placement::apply_to(Entity& entity) const {
  entity.sprite = sprite.value_or(entity.sprite);
  // With only `x` set to 40, an entity at (10, 20) moves to (40, 20).
  entity.move_to({x.value_or(entity.x), y.value_or(entity.y)});
  entity.z = z.value_or(entity.z);
  entity.scale = {xscale.value_or(entity.scale.x), yscale.value_or(entity.scale.y)};
}

}  // namespace radidode
