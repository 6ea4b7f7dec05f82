/*
 * Shows the notice board, and opens the calendar when it is double tapped. step refreshes the
 * screen position before asking about the tap, because is_tapped measures from that position in
 * 2D.
 */
#include "services/bulletin/billboard.h"

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/camera/shown_area.h"
#include "core/game.h"
#include "creatures/deze.h"
#include "services/bulletin/bulletin.h"
#include "services/bulletin/events.h"

namespace radidode {
namespace {

/// In 3D, above the ground.
constexpr double kLift = 2;

}  // namespace

void Billboard::create() {
  sprite = spr_billboard;
  set_depth();
}

void Billboard::step() {
  update_screen_position();
  if (is_double_tap_target()) open_bulletin(game(), BulletinMode::calendar);
}

bool Billboard::answers_double_tap() const { return is_tapped() && !state().vout; }

void Billboard::end_step() {
  // Added to every creature on each frame of the day, with no upper limit applied here.
  constexpr double kLovePerFrame = 2;
  if (day_of(game().host.now()) != kValentinesDay) return;
  for (Deze& creature : world().all<Deze>()) creature.vlove += kLovePerFrame;
}

void Billboard::draw(DrawList& out) {
  if (!in_3d()) return out.sprite(sprite, position());
  sprite_draw(*this, out, {.at = {x, y, z + kLift}, .sprite = sprite});
}

Rect Billboard::drawn_box() const {
  const SpriteInfo& art = game().host.atlas()[sprite];
  // The sprite's origin need not be its corner, so it is subtracted to find the top left.
  if (!in_3d()) return Rect::at(position() - art.origin, art.size);
  // Through the camera it stands on its foot.
  const Rect upright{-art.size.x / 2, -art.size.y, art.size.x / 2, 0};
  return upright_on_view(game(), {x, y, z + kLift}, upright);
}

bool Billboard::is_tapped() const {
  if (!state().doubletapped) return false;
  const Vec2 art = size();
  // The box reaches an eighth of the height below the foot. Art of 64 by 80 answers from 80 above
  // to 10 below, and 32 to either side.
  const Rect box{-art.x / 2, -art.y, art.x / 2, art.y / 8};
  // In 3D the board stands as large as the camera shows it.
  const Rect shown =
      in_3d() ? upright_on_view(game(), {x, y, z + kLift}, box) : box.moved(screen_position());
  return shown.surrounds(game().view_pointer());
}

}  // namespace radidode
