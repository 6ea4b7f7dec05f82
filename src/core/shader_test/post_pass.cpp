/*
 * Draws the world pass's target through a second shader, then labels both shaders on top.
 */
#include "core/shader_test/post_pass.h"

#include <string>

#include "core/game.h"
#include "core/ui/style.h"

namespace radidode {

void shaders_2d::draw(DrawList& out) {
  const NamedShader& current = kShaders.at(current_shader);
  const Rect port = Rect::at({}, world().view.size());
  // Drawing has to leave `surface_2d` before that target can serve as a picture.
  out.set_destination({});
  const auto flat = out.in_view(port);

  out.set_shader({current.shader});
  out.target(world_pass_->surface_2d, port);
  // Reset so that the labels are drawn without the effect.
  out.set_shader({});

  const TextStyle label{.font = font6, .paint = kYellow, .outline = kInk};
  out.text(std::string("3d shader: ") + world_pass_->current().shadername, {0, 0}, label);
  out.text(std::string("2d shader: ") + current.shadername, {0, 18}, label);
}

}  // namespace radidode
