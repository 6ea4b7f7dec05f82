#pragma once

#include "engine/entity.h"

namespace radidode {

/// The cave behind the board, and the cabinet that holds it. The rock goes on wherever the view
/// is panned.
class Grotto : public Entity {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

}  // namespace radidode
