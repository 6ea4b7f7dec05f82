// Putting on and taking off hats and masks.

#include "core/catalogue.h"
#include "core/game.h"
#include "creatures/vazud.h"
#include "garden/goods/item.h"

namespace radidode {

// Only the nearest item counts. If that one is not dropped or is out of reach, no other is tried.
// The creature becomes selected even when it then refuses.
void Vazud::consider_clothes(bool wear) {
  Item* item = world().nearest<Item>(position());
  if (item == nullptr || !item->dropped || !can_reach(*item)) return;
  become_selected();
  if (!wear) return refuse_clothes();

  if (item->type == ItemType::hat || item->type == ItemType::mask) {
    // The old piece must come off first, since `take_off` zeroes the slot that the next line
    // fills.
    take_off(item->type);
    (item->type == ItemType::hat ? hat_type : mask_type) = item->number;
  }
  item->destroy();
}

void Vazud::take_off(ItemType type) {
  const bool is_hat = type == ItemType::hat;
  const CatalogueRow* row = find_clothes(type, std::exchange(is_hat ? hat_type : mask_type, 0));
  if (row == nullptr) return;
  // With a width of 64, a hat lands at (-64, +1) from the creature and a mask at (+64, -1), so the
  // two never fall on one spot.
  const Vec2 beside = Vec2(size().x, -1) * (is_hat ? -1.0 : 1.0);
  world().spawn<Item>(position() + beside, row->as_item());
}

}  // namespace radidode
