#pragma once

#include "core/shader_test/world_pass.h"

namespace radidode {

/// Shows what the world pass caught through a full-screen shader, and names both shaders.
class shaders_2d : public GameEntity {
 public:
  static constexpr std::array<NamedShader, 7> kShaders{{
      {"shd_normal", "Normal"},
      {"shd_grayscale", "Grayscale"},
      {"shd_clarify", "Clarify"},
      {"shd_blur", "Blur"},
      {"shd_wonderland", "Wonderland"},
      {"shd_mordor", "Mordor"},
      {"shd_manga", "Manga"},
  }};

  explicit shaders_2d(shaders_3d& world_pass) : world_pass_(world_pass) {}

  std::size_t current_shader = 0;  ///< No key changes it: set it to try another.

 private:
  void create() override { depth = -shaders_3d::kDepth; }
  void draw(DrawList& out) override;

  Handle<shaders_3d> world_pass_;
};

}  // namespace radidode
