/*
 * Builds a save in memory from a fixed seed, so that the same login time and creature count give
 * the same garden on every call. One generator runs through veteran() and the placing lambda,
 * which makes the order of the draws part of the result: a draw added early shifts all that come
 * after it.
 */
#include "stress/busy_save.h"

#include "art/props.h"
#include "core/catalogue.h"
#include "engine/random.h"

namespace radidode {
namespace {

VazudRecord veteran(Random& random) {
  VazudRecord creature;
  creature.name = "Goo \"π\"";
  creature.vnumber = random.below(9999);
  creature.deze_type = static_cast<Form>(random.whole(0, 2));
  creature.job = static_cast<Job>(random.whole(0, 4));
  creature.hat_type = random.whole(0, 9);
  creature.mask_type = random.whole(0, 6);
  // The repeated entry weights the draw towards 99'990 over 0.
  creature.vlove = random.one_of({0, 99'990, 99'990});
  creature.vtime = random.one_of({0, 0, 220'000, 1'807'900});
  creature.racedata_b_4 = creature.racedata_m_4 = creature.racedata_a_4 = true;
  // kAbilities holds pointers to members, so the loop fills level and points of each listed
  // ability without naming it.
  for (const Ability& ability : kAbilities) {
    creature.*ability.level = random.whole(1, 40);
    creature.*ability.points = random.below(9000);
  }
  return creature;
}

}  // namespace

// `creatures` counts the garden alone. The backpack holds one more, so 20 makes 21 in the save.
SaveData busy_save(DateTime last_login, int creatures) {
  Random random(1);
  const auto lying = [&random](Sprite sprite) {
    const Vec2 point = random.point_in(Rect::at({}, kDesignSize));
    return Placement{.sprite = sprite, .x = point.x, .y = point.y, .z = 0};
  };

  SaveData save;
  save.progress = {.coins = 12'000, .playerName = "Robin", .lastLoginDate = last_login};
  save.progress.originalbushescreated = true;
  // The result is used unchecked, so the catalogue must hold this hat.
  const Packed<ItemRecord> hat = find_clothes(ItemType::hat, 1)->as_item();
  save.backpack = {{veteran(random)}, {{{}, spr_Drive_Run}}, {hat}};

  GardenData& garden = save.garden;
  for (int i = 0; i < creatures; ++i) garden.creatures.push_back({veteran(random), lying({})});
  // Drawn once and shared, so the three bushes lie at one point.
  Placement bush = lying({});
  bush.xscale = bush.yscale = 1.25;
  garden.wide_bushes = garden.tall_bushes = garden.square_bushes = {{{}, bush}};
  garden.eggs = {{{}, lying(spr_Egg)}};
  garden.eggs[0].vtime = 17'990;
  garden.fruit = {{{}, lying(spr_Fruit_Heart)}, {{.createdbybush = true}, lying(spr_Fruit_Blue)}};
  garden.items = {{hat, lying(hat.sprite)}};
  garden.tiles = {{{.placed = true}, lying(spr_decoration_dirt)}, {{}, lying(spr_decoration_dirt)}};
  garden.seeds = {{{}, lying(spr_seedbag)},
                  {{.type = spr_bush_square, .v_time = 215'990}, lying(spr_seedbag)}};
  garden.fruit_bushes = {{{.v_life = 8990}, lying(spr_bg_bush3)}};
  garden.grass = {{{}, lying(spr_grass)}};
  return save;
}

}  // namespace radidode
