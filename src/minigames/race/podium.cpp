/*
 * Draws one step of the podium with its place on it, as a column in 3D and as a flat picture in
 * 2D.
 */
#include "minigames/race/podium.h"

#include "art/race.h"
#include "core/ui/style.h"
#include "engine/solids.h"
#include "minigames/race/player_racer.h"

namespace radidode {

void RacePodium::create() {
  sprite = spr_race_podium;
  frame = place_ - 1;
  depth = 1 - y;  // Just behind whoever stands on it.
  visible = false;
}

void RacePodium::draw(DrawList& out) { in_3d() ? draw_column(out) : draw_flat(out); }

void RacePodium::draw_column(DrawList& out) const {
  constexpr double kLabelAhead = 64;
  draw_cylinder(out, {.sprite = sprite, .frame = frame},
                {Rect::around(position(), size() * 2.0), 0, height_}, {.segments = 8});
  // Must stay alive until the label is drawn: it makes this point of the scene the origin, hence
  // the empty position below.
  const auto upright = out.upright_at(top() + Vec3(0, kLabelAhead, 0));
  draw_label(out, {});
}

void RacePodium::draw_flat(DrawList& out) const {
  constexpr double kLabelStep = 8;
  out.sprite(spr_race_podium_flat, position(), {.frame = frame});
  // Lower places print further down: 1st by 8, 3rd by 24.
  draw_label(out, {x, y + kLabelStep * place_});
}

void RacePodium::draw_label(DrawList& out, Vec2 at) const {
  const TextStyle style{.font = font6, .paint = kBlack};
  out.text(race_place_text(place_), at, style.centred());
}

}  // namespace radidode
