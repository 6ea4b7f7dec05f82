/*
 * Sends drawing into a view-sized target of its own before the world pass redirects it.
 */
#include "core/shader_test/controller.h"

#include "core/game.h"
#include "core/shader_test/world_pass.h"

namespace radidode {

// One beyond the world pass, so that this entity draws first and the other's target wins.
void shadercontroller::create() { depth = shaders_3d::kDepth + 1; }

void shadercontroller::step() {
  if (input().held(Key::digit3)) sh_shader[0] = !sh_shader[0];
  if (input().held(Key::digit4)) sh_shader[1] = !sh_shader[1];
  if (input().held(Key::digit0)) sh_shader[0] = sh_shader[1] = false;
}

void shadercontroller::draw(DrawList& out) {
  fit_to_view(surface_, world(), out);
  out.set_destination(surface_);
}

}  // namespace radidode
