/*
 * Redirects the scene into `surface_2d` under the chosen shader, whose uniforms are worked out
 * anew in each draw.
 */
#include "core/shader_test/world_pass.h"

#include "core/camera/camera_rig.h"
#include "core/game.h"

namespace radidode {

void shaders_3d::key_events() {
  // `concave` is the last look, so the choice stops there and does not wrap.
  if (input().pressed(Key::y) && current_shader != Look::concave) {
    current_shader = static_cast<Look>(static_cast<int>(current_shader) + 1);
  }
}

void shaders_3d::step() {
  if (current_shader == Look::wave) wm = (wm + 1) % 360;
}

void shaders_3d::draw(DrawList& out) {
  // Comes before the destination is set, as a change of view size replaces the target.
  fit_to_view(surface_2d, world(), out);
  out.set_shader({current().shader, uniforms()});
  out.set_destination(surface_2d);
  out.clear(kWhite);
}

std::vector<Uniform> shaders_3d::uniforms() const {
  const CameraTarget* target = game().camera_target();
  // Without a camera target the bend centres on the middle of the view.
  const auto center_y = static_cast<float>(target != nullptr ? target->y : world().view.centre().y);
  switch (current_shader) {
    case Look::normal:
      break;
    case Look::wave:
      return {{"modifier", static_cast<float>(wm)}};
    case Look::convex:
      return {{"center_y", center_y}, {"magnitude", 7}};
    case Look::concave:
      return {{"center_y", center_y}, {"magnitude", 6}};
  }
  return {};
}

void fit_to_view(RenderTarget& target, const World& world, DrawList& out) {
  // A new target is made only when the size differs.
  if (const Pixels size = world.view.size(); target.size != size) target = out.make_target(size);
}

}  // namespace radidode
