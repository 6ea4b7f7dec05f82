/*
 * Rings a creature with eight flowers that keep their offsets from it as it moves, and that each
 * remove themselves once the creature is gone, is no longer in heat or answers select_hand.
 */
#include "creatures/flower.h"

#include "core/camera/billboard.h"
#include "creatures/deze.h"

namespace radidode {
namespace {

constexpr std::array<Vec2, 8> kRing{
    {{15, 1}, {-15, 1}, {0, 15}, {0, -15}, {12, 12}, {-12, -12}, {12, -12}, {-12, 12}}};

}  // namespace

Flower::Flower(Deze& owner, Vec2 offset) : owner_(owner), offset_(offset) { sprite = spr_flower; }

Flower& Flower::plant_ring(Deze& owner) {
  Flower* last = nullptr;
  for (const Vec2 offset : kRing) {
    last = &owner.world().spawn<Flower>(owner.position() + offset, owner, offset);
  }
  return *last;
}

void Flower::end_step() {
  // The handle is tested before it is followed, because the owner may have gone since the last
  // frame.
  if (!owner_ || owner_->lover != Lover::in_heat || owner_->select_hand()) return destroy();
  move_to(owner_->position() + offset_);
  set_depth();
  // Over a solid the flower is just hidden, so it can show again when the ring moves on.
  visible = world().touching<Solid>(position()) == nullptr;
}

void Flower::draw(DrawList& out) {
  if (!in_3d()) return Entity::draw(out);
  sprite_draw(
      *this, out,
      {.at = position_3d(), .sprite = sprite, .size = size() * d3d_Scale, .breathing = true});
}

}  // namespace radidode
