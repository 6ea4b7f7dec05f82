#pragma once

#include <chrono>
#include <string>

#include "core/hand/unattended.h"
#include "core/save/save_data.h"
#include "core/ui/sign_menu.h"

namespace radidode {

/// Grown from a seed, it bears and ripens up to three fruit at a time, and withers when it is left
/// alone for more than a week.
class FruitBush : public GameEntity,
                  public FruitBushRecord,
                  public SignMenu,
                  public Persistent,
                  public Unattended {
 public:
  bool was_left_alone = false;  ///< It or its seed comes from the save: the absence counts for it.

  FruitBush();

  void save_to(GardenData& garden) const override;
  void live_through(DateTime left, DateTime now) override;

 private:
  enum class Timer { set_up, catch_up, turn_square };

  /// The fruit that touch the bush.
  struct Crop {
    int collision_count = 0;
    int collision_on_tree = 0;  ///< Those that hang.
  };

  void create() override;
  void timer_fired(TimerId timer) override;
  void step() override;
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override { draw_menu(out); }

  std::vector<Sign> signs() const override;
  Rect tap_box() const override;
  void chosen(Spot spot) override;

  void become_square_bush();
  void bank_absence(std::chrono::minutes away);
  Crop ripen_crop();
  void bear_fruit(int hanging);
  Vec2 free_branch(int hanging) const;
  void pay_from_bank();
};

/// "From ", then the parent's lore in lower case.
std::string lore_of_offspring(std::string lore);

}  // namespace radidode
