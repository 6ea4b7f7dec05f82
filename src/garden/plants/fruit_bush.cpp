/*
 * Grows fruit from two stores. `v_life` is the strength that ripens fruit and pays for new buds;
 * `v_time` is a bank of time, filled by absences and by one for each step, and paid into `v_life`
 * in instalments. Each step serves the menu, feeds the fruit that touches the bush, may bear
 * another, and then draws on the bank. A bush of the square type is replaced by a plain `bush`
 * shortly after it is created.
 */
#include "garden/plants/fruit_bush.h"

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/goods/fruit.h"
#include "garden/plants/growth.h"
#include "garden/props/bush.h"

namespace radidode {
namespace {

constexpr SignMenuStyle kMenuStyle{
    .dismissal = Dismissal::fade_unless_alone, .draw_blockers = {}, .rises = false};

constexpr int kGrownFrame = 5;
constexpr int kBranches = 3;
constexpr double kMeterGain = 3;
constexpr double kMeterToRipen = 4;
constexpr double kRipening = 0.02;
constexpr double kInstalment = 1000;
constexpr double kWitheringAge = 7 * kFramesPerDay;
constexpr double kChopPay = 750;

}  // namespace

FruitBush::FruitBush() : SignMenu(*this, kMenuStyle) {
  sprite = spr_bg_bush3;
  frame = kGrownFrame;
}

void FruitBush::save_to(GardenData& garden) const {
  garden.fruit_bushes.push_back({*this, Placement::of(*this)});
}

void FruitBush::live_through(DateTime left, DateTime now) {
  // A pending `catch_up` will bank the time away by itself; going on here would count the same
  // absence twice.
  if (was_left_alone && frames_left(Timer::catch_up) > 0) return;
  bank_absence(minutes_between(left, now));
}

void FruitBush::create() {
  set_depth();
  set_timer(Timer::set_up, 2);
  set_timer(Timer::turn_square, 33);
  // Fires after `turn_square`, so a bush that turns square is gone before it banks anything.
  set_timer(Timer::catch_up, 35);
}

void FruitBush::timer_fired(TimerId timer) {
  switch (timer.as<Timer>()) {
    case Timer::set_up:
      sprite = spr_bg_bush3;  // Whatever the save held.
      return;
    case Timer::catch_up:
      if (was_left_alone) bank_absence(game().time_away());
      return;
    case Timer::turn_square:
      if (type == spr_bush_square) become_square_bush();
      return;
  }
}

void FruitBush::bank_absence(std::chrono::minutes away) {
  // A negative span, as after the clock was set back, counts as no time at all.
  v_time += kFramesPerMinute * static_cast<double>(std::max(away, std::chrono::minutes{0}).count());
}

void FruitBush::step() {
  menu_step();
  // A choice from the menu can destroy the bush, as "Chop" does, and the rest must not run on it
  // then.
  if (!is_alive()) return;
  set_depth();

  v_life += kMeterGain;
  const Crop crop = ripen_crop();
  // Fruit lying beneath the bush counts toward the three as well, so fallen fruit left there holds
  // back new buds.
  if (v_life > kFruitCost && crop.collision_count < kBranches) bear_fruit(crop.collision_on_tree);
  pay_from_bank();
  // Once the bank is drained, `v_time` runs between -999 and 1, so the limit of seven days is
  // reached through a long banked absence and not by steady play.
  if (++v_time >= kWitheringAge) destroy();
}

void FruitBush::draw(DrawList& out) {
  if (!in_3d()) return GameEntity::draw(out);
  sprite_draw(*this, out, {.at = position_3d(), .sprite = sprite, .frame = frame, .paint = tint});
}

std::vector<Sign> FruitBush::signs() const {
  return {{Spot::left, "Chop"}, {Spot::right, "Shake"}};
}

Rect FruitBush::tap_box() const {
  Rect box = screen_box();
  box.top = y_2d - size().y;
  return box;
}

void FruitBush::chosen(Spot spot) {
  close_menu();
  if (spot == Spot::left) {
    state().coins += kChopPay;
    destroy();
  } else {
    // Only switches the hand's mode. The shaking itself is the rubbing that each fruit counts
    // until it comes loose.
    game().presses.set_control_touch_scheme(HandMode::pet);
  }
}

void FruitBush::become_square_bush() {
  auto& square = world().spawn<bush>(position());
  square.rarity = rarity;
  square.lore = lore_of_offspring(lore);
  destroy();
}

FruitBush::Crop FruitBush::ripen_crop() {
  const Shape foliage = shape();
  Crop crop;
  for (Fruit& fruit : world().all<Fruit>()) {
    if (!foliage.touches(Circle{fruit.position(), fruit.size().x / 2})) continue;
    ++crop.collision_count;
    if (fruit.createdbybush && fruit.z > 1) ++crop.collision_on_tree;
    // Each touching fruit costs 1 of the 3 gained per step, so with three of them growth stands
    // still apart from instalments.
    if (v_life > 0) --v_life;
    // At 0.02 a frame, a bud of 20 hp needs about 4000 frames to reach 100.
    if (v_life > kMeterToRipen && fruit.hp < Fruit::kWhole) fruit.hp += kRipening;
  }
  return crop;
}

void FruitBush::bear_fruit(int hanging) {
  auto& fruit = world().spawn<Fruit>(free_branch(hanging), Packed<FruitRecord>{{}, type});
  // A third of the bush's height, which `Fruit::hang` then limits to 60.
  fruit.bud_at(size().y / 3 + random().below(1));
  if (const CatalogueRow* row = find_row(type)) {
    fruit.name = row->items_name;
    fruit.lore = row->items_lore;
  }
  v_life -= kFruitCost;
  // Clears the store instead of trimming it: whatever remains beyond the price of two more fruits
  // is lost entirely.
  if (v_life > 2 * kFruitCost) v_life = 0;
}

/// Left, middle or right by how many hang already; from a taken branch it moves across.
Vec2 FruitBush::free_branch(int hanging) const {
  // For a bush 90 wide, 0, 1 or 2 hanging fruits give -30, 0 or 30.
  const double offset = (hanging - 1) * size().x / kBranches;
  Vec2 branch{x + offset, y + 1};
  for (int tries = 0; tries < kBranches; ++tries) {
    const Fruit* there = world().find<Fruit>(
        [branch](const Fruit& fruit) { return fruit.shape().bounds().contains(branch); });
    // Starting at -30, a taken branch leads to 0 and then to 30. From the middle the offset is 0,
    // so the place does not change.
    if (there != nullptr && there->createdbybush) branch.x -= offset;
  }
  return branch;
}

void FruitBush::pay_from_bank() {
  if (v_time > 0) {
    // Even a balance of 1 pays the full 1000 and leaves -999, which the steps must make up before
    // the next instalment.
    v_life += kInstalment;
    v_time -= kInstalment;
  }
  v_life = std::max(v_life, 0.0);
}

std::string lore_of_offspring(std::string lore) {
  for (char& letter : lore) {
    // Only the letters A to Z are lowered, other bytes stay: "Sunny Hill" becomes "From sunny
    // hill".
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return "From " + lore;
}

}  // namespace radidode
