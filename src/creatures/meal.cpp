// Finding, refusing and eating fruit.

#include "core/game.h"
#include "creatures/vazud.h"
#include "garden/goods/fruit.h"

namespace radidode {
namespace {

constexpr double kStarving = 5;
constexpr double kTooFullToStart = 90;
constexpr double kTooFullToGoOn = 99;
constexpr double kAppetiteOdds = 200;

/// What is left of a fruit whenever a mouthful is swallowed, and where a meal may break off.
constexpr std::array<double, 6> kMouthfuls{100, 80, 60, 40, 20, 1};
// Each pause is one point before a mouthful. Breaking off at 81 means that resuming does not
// swallow the same mouthful twice, as it would at 80.
constexpr std::array<double, 4> kPauses{81, 61, 41, 21};
constexpr int kPortionsPerMouthful = 4;

/// By face direction.
constexpr std::array<Vec2, 4> kMouth{{{0, 4}, {0, -16}, {16, 4}, {-16, 8}}};

bool is_one_of(double value, const auto& values) {
  // Exact comparison is enough because eat_on keeps the hp of ordinary fruit on whole numbers.
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void Vazud::seek_food() {
  if (vbelly >= kStarving || !lazily_one_in(250)) return;
  if (const Fruit* food = world().first<Fruit>()) findpoint(food->position());
}

void Vazud::consider_fruit() {
  if (is_crossing_water(sprite) || is_flight(sprite)) return;
  Fruit* nearest = world().nearest<Fruit>(position());
  if (nearest == nullptr) return;
  if (nearest != fruit.get()) fruit = *nearest;
  if (!can_reach(*nearest)) return;

  // A sleeper throws the fruit off, whether it was handed over or just lay within reach.
  if (sprite == spr_sleep) return nearest->path_FruitToss();
  if (vbelly < kTooFullToStart) {
    // Fruit dropped on the creature is eaten at once; fruit lying about has to wait for a rare
    // roll.
    if (nearest->dropped || (!nearest->select() && lazily_one_in(kAppetiteOdds))) start_meal();
  } else if (nearest->dropped) {
    start_action(spr_shakehead, 200);
    nearest->path_FruitToss();
  }
}

void Vazud::start_meal() {
  if (fruit->dropped) become_selected();
  fruit->move_to(position() + look_up(kMouth, face_direction, {}) - Vec2(0, in_3d() ? 0 : 2));
  fruit->beingeaten = true;
  mipoeat = true;
  start_action(spr_sit, 400);
  // A whole fruit at 100 gives its first mouthful right here, before eat_on has taken anything
  // off.
  swallow_if_due();
}

void Vazud::eat_on() {
  // The handle is tested first, as the fruit may have vanished in the middle of the meal.
  if (!fruit || fruit->is_trumpet()) mipoeat = false;
  if (!mipoeat) return;

  // Clearing beingeaten on the fruit from elsewhere is thus enough to stop the meal.
  mipoeat = fruit->beingeaten;
  if (mipoeat) {
    // A drive loses a whole fruit's worth in one go. The floor brings a fractional hp back to
    // whole numbers, without which the mouthfuls and pauses would be missed.
    fruit->hp = fruit->drive ? fruit->hp - Fruit::kWhole : std::floor(fruit->hp - 1);
    if (!fruit->drive) become_selected();
    swallow_if_due();
  }
  if (is_one_of(fruit->hp, kPauses) && (vbelly > kTooFullToGoOn || lazily_one_in(kAppetiteOdds))) {
    mipoeat = false;
    fruit->beingeaten = false;
  }
  start_action(spr_sit, 200);
}

void Vazud::swallow_if_due() {
  if (!is_one_of(fruit->hp, kMouthfuls)) return;
  for (int i = 0; i < kPortionsPerMouthful; ++i) FruitStats();
}

void Vazud::FruitStats() {
  // The creature is passed twice because it is both the record to change and the StatUpdates that
  // its bars read.
  eat_portion(fruit->sprite, *this, *this);
  if (fruit->drive) sc_pt1();
  if (fruit->is_trumpet()) {
    start_action(spr_toyplay, 600);
    fruit->move_to(position() + Vec2(12 * facing, -6));
  }
}

bool Vazud::put_down_trumpet() {
  Fruit* trumpet = world().nearest<Fruit>(position());
  if (trumpet != nullptr) trumpet->y += 10;
  return trumpet != nullptr;
}

}  // namespace radidode
