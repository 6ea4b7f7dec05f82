#pragma once

#include "engine/entity.h"

namespace radidode {

/// The cloth on the lawn, whose basket and plate the picture's edges cut. A window of another
/// shape shows even bars beside it or above and below it, with nothing on them: the fruit come up
/// from below its edge and fall back behind it.
class Picnic final : public Entity {
 private:
  void create() override;
  void draw_front(DrawList& out) override;
};

}  // namespace radidode
