#pragma once

#include "art/clothes.h"
#include "garden/goods/good.h"

namespace radidode {

/// A hat or a mask that nobody wears. From the catalogue: `spawn<Item>(point, row.as_item())`.
class Item : public Good, public ItemRecord {
 public:
  explicit Item(const Packed<ItemRecord>& kind = {{}, spr_hat_basic1});

  void save_to(GardenData& garden) const override;
  void pack_into(Backpack& backpack) override;

 private:
  void create() override { fit_scale(); }
  void step() override;
  void end_step() override;
  void draw(DrawList& out) override;

  void fit_scale();
};

}  // namespace radidode
