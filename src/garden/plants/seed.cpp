/*
 * Ages a seed frame by frame, from a loose bag that can be carried, sold or planted to a rooted
 * plant that gives way to a FruitBush. One clock, v_time, drives it: below kRootingAge the seed is
 * loose, and above kBushAge step replaces it. Absences are added to the same clock, so a long one
 * can carry a bag straight to a bush.
 */
#include "garden/plants/seed.h"

#include "core/game.h"
#include "garden/plants/fruit_bush.h"
#include "garden/plants/growth.h"
#include "garden/plots.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr int kCatchUpDelay = 30;
constexpr int kMessageFrames = 60;
// 43,260 frames, just past kRootingAge, so that a planted seed is no longer loose and its
// neighbours cannot hold up its growth.
constexpr double kPlantedAge = kRootingAge + 60;

}  // namespace

Seed::Seed() : Carriable(HoldCategory::seed), SignMenu(static_cast<GameEntity&>(*this)) {
  sprite = spr_seedbag;
}

Seed::Seed(const CatalogueRow& row) : Seed() {
  name = row.items_name;
  lore = row.items_lore;
  type = row.seed_fruit();
}

void Seed::save_to(GardenData& garden) const {
  garden.seeds.push_back({*this, Placement::of(*this)});
}

void Seed::live_through(DateTime left, DateTime now) {
  // While the timer of a seed from the save is still to fire, it will add the absence itself, and
  // adding it here too would count that time twice.
  if (was_left_alone && frames_left(Timer::catch_up) > 0) return;
  v_time += seed_catch_up(left, now);
}

void Seed::create() { set_timer(Timer::catch_up, kCatchUpDelay); }

void Seed::timer_fired(TimerId timer) {
  switch (timer.as<Timer>()) {
    case Timer::catch_up:
      if (was_left_alone) v_time += seed_catch_up(state().lastLoginDate, game().host.now());
      return;
    case Timer::drop_in:
      return fall_.start_from_sky(*this);
  }
}

void Seed::step() {
  menu_step();
  fall_.advance(z);
  grow();
  if (is_loose()) take_hold_on_press(centred_box(), Vec2(kBagSize * d3d_Scale));
  if (v_time > kBushAge) become_bush();
}

void Seed::end_step() {
  keep_inside_garden(*this);
  be_carried();
  floating = !select() && (is_in_pond(*this) || water_band_of(*this) != WaterBand::lawn);
  if (select()) bob_ = kBob;
  if (floating) bob_.advance();
}

bool Seed::is_tapped() const { return is_loose() && SignMenu::is_tapped(); }

void Seed::chosen(Spot /*spot*/) {
  if (floating) {
    float_message = kMessageFrames;
    return;
  }
  // A seed that took root while its menu was open is no longer loose and keeps its age, instead of
  // being set to kPlantedAge.
  if (is_crowded()) {
    too_close_message = kMessageFrames;
  } else if (is_loose()) {
    v_time = kPlantedAge;
  }
  close_menu();
}

bool Seed::is_loose() const { return v_time < kRootingAge; }

bool Seed::is_crowded() const {
  const Rect box = centred_box();
  return world().touching<FruitBush>(box) != nullptr ||
         world().touching<Seed>(box, this) != nullptr;
}

void Seed::grow() {
  // Water stops the clock at any age, other plants only until the seed has rooted.
  if (!floating && (v_time > kRootingAge || !is_crowded())) ++v_time;
  // Takes back the frame just gained, so a seed held over open ground does not age.
  if (select()) --v_time;
}

void Seed::become_bush() {
  auto& grown = world().spawn<FruitBush>(position());
  grown.type = type;
  grown.rarity = rarity;
  grown.lore = lore_of_offspring(lore);
  grown.was_left_alone = was_left_alone;
  destroy();
}

void Seed::be_carried() {
  set_depth();
  dropped = false;
  if (!select() || !follow_hand()) return;

  depth = kCarriedDepth;
  if (is_over_store()) {
    sell_item(state().coins, sprite, type);
    destroy();
  }
}

}  // namespace radidode
