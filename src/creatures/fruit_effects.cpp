/*
 * Turns one portion of food into changes to the eater's record and into flags for the bars that
 * show them. The kind of food selects a row of a table, and each amount in the row is added to the
 * matching value. Values are left unclamped, so a caller has to bring them back into range.
 */
#include "creatures/fruit_effects.h"

#include "art/goods.h"

namespace radidode {
namespace {

// The fruit rows fill these fields by position, so their order here must match the table's
// columns.
struct FruitEffect {
  Sprite kind = kNoSprite;
  double mood = 0, belly = 0;
  double swim = 0, fly = 0, run = 0, power = 0, stamina = 0;
  double alignment = 0, love = 0;
};

// clang-format off
constexpr std::array<FruitEffect, 17> kFruitEffects{{
    // kind            mood   belly  swim   fly    run    power  stamina
    {spr_Fruit_Basic,   0.25, 0.15,  0,     0,     0,     0,     3},
    {spr_Fruit_Orange,  0.25, 0.25,  0.75, -0.5,  -0.5,  -0.5,   0.25},
    {spr_Fruit_Blue,    0,    0.25,  0.25,  1.5,  -0.25, -0.25,  0.75},
    {spr_Fruit_Pink,    0.25, 0.25,  1,    -0.75,  1.25, -0.75,  0.5},
    {spr_Fruit_Purple,  0.25, 0.25, -0.25,  0.75,  0.75, -0.5,   0.25},
    {spr_Fruit_Green,  -0.25, 0.25,  0,    -0.25,  0.75,  1.25,  0.5},
    {spr_Fruit_Yellow,  0.25, 0.25, -0.75,  1.25, -0.75,  1.25,  0.5},
    {spr_Fruit_Apple,  -0.75, 0,     0.75,  0.25,  0.75,  0.5,  -2},
    {spr_Fruit_Round,   0.25, 0.25,  0.75, -0.25, -0.25,  0.25,  1.25},
    {spr_Fruit_Deze,    0.25, 0.15,  1.25,  1.25,  1.25,  1.25,  0.25},
    {.kind = spr_Fruit_Dark, .stamina = -3, .alignment = -2},
    {.kind = spr_Fruit_Hero, .stamina = -3, .alignment = 2},
    {.kind = spr_Fruit_Heart, .mood = 5, .belly = 0.15, .stamina = 0.5, .love = 2500},
    {.kind = spr_Drive_Run, .run = 15},
    {.kind = spr_Drive_Fly, .fly = 15},
    {.kind = spr_Drive_Power, .power = 15},
    {.kind = spr_Drive_Swim, .swim = 15},
}};
// clang-format on

FruitEffect effect_of(Sprite kind) {
  for (const FruitEffect& effect : kFruitEffects) {
    if (effect.kind == kind) return effect;
  }
  // An unlisted kind gives a row of zeros: the eater stays as it was, and the seven flags are
  // cleared.
  return {};
}

}  // namespace

void eat_portion(Sprite kind, VazudRecord& eater, StatUpdates& updates) {
  const FruitEffect effect = effect_of(kind);
  eater.vdata += effect.alignment;
  eater.vlove += effect.love;

  updates.vupdate = 0;
  const auto add = [&updates](double amount, double& value, bool& changed) {
    value += amount;
    // Written even for a zero amount, which clears the flag an earlier portion may have set.
    changed = amount != 0;
    if (changed) ++updates.vupdate;
  };
  add(effect.mood, eater.vmood, updates.vmood_update);
  add(effect.belly, eater.vbelly, updates.vbelly_update);
  add(effect.swim, eater.vswim, updates.vswim_update);
  add(effect.fly, eater.vfly, updates.vfly_update);
  add(effect.run, eater.vrun, updates.vrun_update);
  add(effect.power, eater.vpower, updates.vpower_update);
  add(effect.stamina, eater.vstamina, updates.vstamina_update);

  constexpr int kBarsHold = 300;
  // One changed bar has nothing to stack with and leaves the timer alone. A basic fruit changes
  // mood, belly and stamina, so vupdate is 3 and the timer restarts at 300.
  if (updates.vupdate > 1) updates.update_timer = kBarsHold;
}

}  // namespace radidode
