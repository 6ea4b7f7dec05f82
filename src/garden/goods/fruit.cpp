/*
 * Runs a fruit from bud to used-up remains, with `createdbybush` choosing between two ways of
 * life. While it hangs it keeps its height, cannot be picked up and stays out of the water; once
 * loose it falls, makes room for others and can be carried. The step first lets `answer_hold`
 * count the rubbing, then `come_loose_if_shaken` spends that count. The end-step settles
 * `floating` after the carrying and before the bobbing and the water, which both read it.
 */
#include "garden/goods/fruit.h"

#include "art/common.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/plants/fruit_bush.h"
#include "garden/props/bush.h"
#include "garden/props/statue.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr double kBudHp = 20;
constexpr double kHighestBranch = 60;
constexpr double kTouch = 2;
constexpr int kRubsToTremble = 30;
// Rubbing brings 13 a frame and loses 1, so with the pointer moving in every frame a fruit comes
// loose in the 84th.
constexpr int kRubsToLoosen = 1000;

/// The drawn size changes only as `hp` passes a whole fifth.
double snapped_size(double hp, double last_size) {
  // 20 hp gives 1 and a size of 0.2, 60 hp gives 3 and 0.6. 47 hp gives 2.35, which is no step, so
  // the last size stays.
  const double fifths = std::round(hp) / kBudHp;
  const bool on_a_step = fifths >= 1 && fifths <= 5 && fifths == std::floor(fifths);
  return on_a_step ? fifths / 5 : std::clamp(last_size, 0.2, 1.0);
}

/// Keeps a fruit from lying hidden behind something tall.
template <class Obstacle>
void roll_clear_of(Fruit& fruit) {
  if (const Obstacle* obstacle = fruit.world().touching<Obstacle>(fruit.shape())) {
    // One pixel on each axis per call, so the fruit creeps out over several frames instead of
    // jumping.
    fruit.move_by({fruit.x >= obstacle->x ? 1 : -1, fruit.y > obstacle->y ? 1 : -1});
  }
}

}  // namespace

Fruit::Fruit(const Packed<FruitRecord>& kind) : Good(HoldCategory::fruit), FruitRecord(kind) {
  sprite = kind.sprite;
}

Fruit::Fruit(const CatalogueRow& row)
    : Fruit({{.name = std::string(row.items_name),
              .lore = std::string(row.items_lore),
              .rarity = row.items_rarity},
             row.items_sprite}) {}

void Fruit::path_FruitToss() {
  if (createdbybush) return;
  direction = random().below(360);
  speed = 45;
  friction = 5;
}

void Fruit::bud_at(double height) {
  hp = kBudHp;
  // The same 0.2 that `snapped_size` finds for 20 hp, so the bud is drawn small from its first
  // frame.
  hpp = kBudHp / kWhole;
  createdbybush = true;
  z = height;
}

void Fruit::save_to(GardenData& garden) const { garden.fruit.push_back({*this, placement()}); }

void Fruit::pack_into(Backpack& backpack) {
  backpack.fruit_inventory.push_back({*this, sprite});
  destroy();
}

void Fruit::timer_fired(TimerId timer) {
  // Timers other than `identify` must reach `Good`, or `drop_from_sky` would never start its fall.
  if (timer != Timer::identify) return Good::timer_fired(timer);
  const CatalogueRow* row = find_row(sprite);
  if (row != nullptr && row->group == Ware::vitamin) drive = true;
}

void Fruit::step() {
  createdbybush ? hang() : fall();
  // Runs for a hanging fruit too, although it may not be taken: this call also raises `hand_move`,
  // on which shaking it loose depends.
  answer_hold(!createdbybush);
  come_loose_if_shaken();
  slow_down();
  if (!createdbybush) make_room();
}

void Fruit::collisions() {
  if (speed == 0 && !select() && !createdbybush) {
    roll_clear_of<StoneDude>(*this);
    roll_clear_of<bush>(*this);
  }
  Good::collisions();
}

void Fruit::end_step() {
  be_carried();
  // A loose vitamin has `drive` set and so counts as floating on dry ground as well; it bobs and
  // is passed to `drift` there.
  floating = !select() && (is_in_pond(*this) || (drive && !createdbybush));
  if (!createdbybush) bob();
  go_with_water();
  vanish_if_used_up();
}

void Fruit::hang() {
  z = std::min(z, kHighestBranch);
  // Asked anew in every step. When the bush is gone, the fruit turns loose and starts to fall from
  // its height in the next step.
  createdbybush = world().touching<FruitBush>(Circle{position(), kTouch}) != nullptr;
}

void Fruit::come_loose_if_shaken() {
  // The rubbing counted before the menu or the keyboard came is not spent beneath them.
  if (!createdbybush || hand_move <= kRubsToLoosen || game().is_open(kModalOverlays)) return;
  hand_move = 0;
  createdbybush = false;
  speed = 1;
  direction = random().one_of({350, 0, 10});
}

void Fruit::slow_down() {
  constexpr double kDamping = 1.3;
  constexpr double kStandstill = 0.001;
  // Division alone would leave a tiny speed for a long time, while the collision code compares
  // with exactly 0 to tell whether the fruit lies still.
  speed = speed > kStandstill ? speed / kDamping : 0;
}

void Fruit::make_room() {
  keep_apart_from<Fruit>(*this);
  keep_apart_from<Unhatched>(*this);
}

void Fruit::bob() {
  if (select()) bob_ = kBob;
  if (floating) bob_.advance();
}

void Fruit::vanish_if_used_up() {
  // The countdown moves only in frames where the first two tests hold, so with `death` at 10 the
  // fruit goes in the tenth frame spent below 1 hp. The trumpet is exempt.
  if (hp < 1 && !is_trumpet() && --death < 1) destroy();
}

void Fruit::draw_fruit(DrawList& out) {
  // Shrinks the picture as the fruit rises. The small addend avoids a division by zero when the
  // view's bottom is 0.
  const double vscale = 1 - z / (world().view.bottom + 0.001);
  const double jitter = createdbybush && hand_move > kRubsToTremble ? random().spread(5) : 0;
  // The old `hpp` goes in as the size to keep between steps, so this must run before either
  // drawing branch uses it.
  hpp = snapped_size(hp, hpp);

  if (in_3d()) {
    return sprite_draw(*this, out,
                       {.at = {x, y, z + bob_.value + jitter},
                        .sprite = sprite,
                        .size = size() * d3d_Scale * (is_trumpet() ? vscale : hpp),
                        .breathing = true});
  }
  out.sprite(s_Shadow, {x, y + jitter}, {.scale = Vec2(0.2 * vscale), .paint = {kWhite, 0.3}});
  const double tremble = drive || is_trumpet() ? jitter : 0;
  out.sprite(sprite, {x, y + bob_.value - z + tremble},
             {.scale = is_trumpet() ? Vec2(vscale, 1) : Vec2(hpp)});
}

}  // namespace radidode
