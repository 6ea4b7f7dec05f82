/*
 * Makes an unworn hat or mask behave as a good: it falls and answers a press in the step, and is
 * carried and moved by water in the end-step. Drawing fits any picture to one common width in 2D
 * and to a fixed square in 3D.
 */
#include "garden/goods/item.h"

#include "core/camera/billboard.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr double kWidthIn2d = 0.16 * 512;
constexpr Vec2 kSizeIn3d{32, 32};
/// The pictures leave room for a wearer below; without one they are let down to the ground.
constexpr double kEmptyShareBelow = 0.3;

}  // namespace

Item::Item(const Packed<ItemRecord>& kind) : Good(HoldCategory::item), ItemRecord(kind) {
  sprite = kind.sprite;
}

void Item::save_to(GardenData& garden) const { garden.items.push_back({*this, placement()}); }

void Item::pack_into(Backpack& backpack) {
  backpack.item_inventory.push_back({*this, sprite});
  destroy();
}

void Item::step() {
  fall();
  answer_hold(true);
}

void Item::end_step() {
  be_carried();
  // Has to follow `be_carried`, which may change whether the item is held, and precede
  // `go_with_water`, which reads the result.
  floating = !select() && is_in_pond(*this);
  go_with_water();
}

void Item::draw(DrawList& out) {
  fit_scale();
  if (!in_3d()) return Good::draw(out);
  // The height is lowered by 0.3 * 32 = 9.6.
  sprite_draw(*this, out,
              {.at = {x, y, z - kEmptyShareBelow * kSizeIn3d.y},
               .sprite = sprite,
               .size = kSizeIn3d,
               .paint = {tint, alpha},
               .breathing = true});
}

void Item::fit_scale() {
  // Starting from 1 keeps the factor from piling up with every draw. A picture 512 wide gets 0.16;
  // one without width keeps 1, which avoids dividing by zero.
  scale = {1, 1};
  if (size().x > 0) scale *= kWidthIn2d / size().x;
}

}  // namespace radidode
