#pragma once

#include "core/catalogue.h"
#include "garden/goods/good.h"

namespace radidode {

/// A fruit, a vitamin or the trumpet.
class Fruit : public Good, public FruitRecord {
 public:
  static constexpr double kWhole = 100;

  bool beingeaten = false;  ///< Kept by the creature that eats it.

  explicit Fruit(const Packed<FruitRecord>& kind = {{}, spr_Fruit_Basic});
  /// With the row's picture, name, lore and rarity.
  explicit Fruit(const CatalogueRow& row);

  bool is_trumpet() const { return sprite == spr_Trumpet; }

  /// Flings it in a random direction, unless it hangs on a bush.
  void path_FruitToss();
  /// Makes it a bush's newest fruit: small, unripe, and hanging at that height.
  void bud_at(double height);

  void save_to(GardenData& garden) const override;
  void pack_into(Backpack& backpack) override;

 private:
  void create() override { set_timer(Timer::identify, 2); }
  void timer_fired(TimerId timer) override;
  void step() override;
  void collisions() override;
  void end_step() override;
  void draw(DrawList& out) override { draw_fruit(out); }
  bool hangs() const override { return createdbybush; }

  void hang();
  void come_loose_if_shaken();
  void slow_down();
  void make_room();
  void bob();
  void vanish_if_used_up();
  void draw_fruit(DrawList& out);

  Pulse bob_ = kBob;
  int death = 10;  ///< Frames for which it stays once it is used up.
};

}  // namespace radidode
