#pragma once

#include "core/catalogue.h"
#include "core/save/save_data.h"
#include "garden/carriable.h"
#include "garden/motion.h"

namespace radidode {

/// Hatches after five minutes: sooner in the pond, and at once in a garden without creatures.
class Egg : public Unhatched, public EggRecord, public Persistent {
 public:
  EggRecord& record() { return *this; }
  /// Makes it the store's egg of that row: its picture, its lore and its colour.
  void take_look_of(const CatalogueRow& row);

  void save_to(GardenData& garden) const override;

 private:
  enum class Timer { show_color };

  void create() override;
  void timer_fired(TimerId timer) override;
  void step() override;
  void animation_end() override { hatch(); }
  void end_step() override;
  void draw(DrawList& out) override;

  bool is_hatching() const { return sprite == spr_EggNormal_Hatch; }
  void answer_hold();
  void be_carried();
  void start_hatching_if_due();
  void float_in_pond();
  void hatch();

  HoldMeter hold_;
  Pulse bob_ = kBob;
};

}  // namespace radidode
