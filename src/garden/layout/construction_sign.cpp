/*
 * Shows a board with lettering, using one drawing routine for both views. In 2D it draws at the
 * sign's place in natural size; in 3D the place goes into the upright frame, so the board is drawn
 * around zero and enlarged by `d3d_Scale`.
 */
#include "garden/layout/construction_sign.h"

#include "art/props.h"
#include "core/ui/style.h"
#include "engine/draw_list.h"

namespace radidode {

void ConstructionSign::create() {
  sprite = spr_construction_sign;
  z = 64;  // Any higher and the camera, which looks down, cuts the board off.
  set_depth();
}

void ConstructionSign::draw(DrawList& out) {
  const Vec2 origin = position() + Vec2(16, 0);
  if (!in_3d()) return draw_board(out, origin, 1);
  // Needs a name though it is not used again: a temporary would be gone before the board is drawn.
  const auto upright = out.upright_at({origin, z});
  draw_board(out, {}, d3d_Scale);
}

void ConstructionSign::draw_board(DrawList& out, Vec2 origin, double magnification) const {
  // Offset of the lettering from the board's origin. It is multiplied by the magnification, as the
  // board is, so the two stay together.
  constexpr Vec2 kMiddle{83, -66.5};
  out.sprite(sprite, origin, {.scale = Vec2(0.5 * magnification), .paint = {tint, alpha}});
  const TextStyle lettering{.font = font_stats,
                            .scale = 0.9 * magnification,
                            .paint = kBlack,
                            .wrap_width = size().x / 2,
                            .line_spacing = 32};
  out.text("UNDER CONSTRUCTION!", origin + kMiddle * magnification, lettering.centred());
}

}  // namespace radidode
