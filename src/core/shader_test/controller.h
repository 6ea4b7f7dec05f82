#pragma once

#include <array>

#include "core/game_entity.h"
#include "engine/picture.h"

namespace radidode {

/// Turns the view into a target of its own, until a later pass turns it elsewhere.
class shadercontroller : public GameEntity {
 public:
  std::array<bool, 3> sh_shader{};  ///< Spare switches for whatever is being tried out.

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  RenderTarget surface_;
};

}  // namespace radidode
