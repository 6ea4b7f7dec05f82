#pragma once

#include <array>

#include "core/game_entity.h"
#include "core/shader_test/named_shader.h"
#include "engine/picture.h"

namespace radidode {

/// Sends the scene through a shader that bends the world, into `surface_2d`. Y picks the next.
class shaders_3d : public GameEntity {
 public:
  enum class Look { normal, wave, convex, concave };

  static constexpr std::array<NamedShader, 4> kShaders{{
      {"shd_normal", "Normal"},
      {"shd_wave", "Wave"},
      {"shd_convex_world", "Convex World"},
      {"shd_concave_world", "Concave World"},
  }};
  static constexpr double kDepth = 1e9;  ///< Before all that the scene draws.

  RenderTarget surface_2d;

  const NamedShader& current() const {
    return kShaders.at(static_cast<std::size_t>(current_shader));
  }

 private:
  void create() override { depth = kDepth; }
  void key_events() override;
  void step() override;
  void draw(DrawList& out) override;

  std::vector<Uniform> uniforms() const;

  Look current_shader = Look::normal;
  int wm = 0;  ///< The wave's phase in degrees.
};

/// Makes the target at its first use, and keeps it as large as the view.
void fit_to_view(RenderTarget& target, const World& world, DrawList& out);

}  // namespace radidode
