/*
 * Runs a garden creature frame by frame and moves it between garden, hand, backpack and save. It
 * ages and grows hungry in the begin step, thinks and breeds in the step, and gains levels in the
 * end step, while fading, evolving and old age advance as it is drawn. While it is held, ageing,
 * needs, thought and love pause and it follows the hand. Pay for the player's absence passes
 * through `v_money`, where an empty value means not yet worked out and zero means nothing left to
 * collect.
 */
#include "creatures/deze.h"

#include "core/game.h"
#include "core/hand/hand.h"
#include "creatures/bursts.h"
#include "creatures/chat_bubble.h"
#include "creatures/growth.h"
#include "garden/plots.h"
#include "garden/props/grass.h"

namespace radidode {
namespace {

constexpr BrainBlocks kWholeBrain{
    .move = true, .hand = true, .eat = true, .wear = true, .moods = true};
constexpr double kLongestAction = 18'000;
constexpr double kFlyingDepth = -9995;

}  // namespace

Deze::Deze()
    : Pet(static_cast<GameEntity&>(*this)),
      SignMenu(*this, {.dismissal = Dismissal::fade_from_first_page,
                       // The introduction lets presses pass, but not to a creature's menu.
                       .input_blockers = Overlay::introduction}) {}

// It starts invisible and `fade` brings it in: a newborn gains 0.01 + 0.005 per draw and is solid
// after 67 draws, an older one gains 0.005 and needs about 200. A scene start makes it solid at
// once.
void Deze::create() {
  take_start_values();
  laziness = 3;
  alpha = 0;
  set_timer(Timer::stand_still, 2);
  set_timer(Timer::settle_accounts, 5);
}

void Deze::destroyed() { world().destroy_all<VazudChatBubble>(); }

void Deze::timer_fired(TimerId timer) {
  switch (timer.as<Timer>()) {
    case Timer::stand_still:
      sprite = spr_still;
      return;
    case Timer::settle_accounts:
      // Works the pay out if nobody has asked yet. If it was collected before this timer fired,
      // `take_earnings` now yields the zero it left behind, so nothing is paid twice.
      v_money = take_earnings();
      // Rounds part grades up: 2.3 becomes 3, and whole grades stay as they are.
      for (const Ability& each : kAbilities) this->*each.grade = std::ceil(this->*each.grade);
      return;
  }
}

void Deze::begin_step() {
  set_depth();
  if (select_hand()) return;
  vtime += 1;
  array_sprites();
  feel_needs();
}

void Deze::step() {
  run_menu();
  // A confirmed sale destroys the creature from within its own menu, and the rest of the step must
  // not run for it then.
  if (!is_alive()) return;
  if (!select_hand()) {
    vazud_brain(kWholeBrain);
    breed();
    vsleep = std::clamp(vsleep, 0.0, kLongestAction);
  }
  keep_apart();
  chatter();
  sink_by_the_sea();
}

void Deze::end_step() {
  advance_sparks();
  if (select_hand()) return follow_hand();
  // One burst for each level: three levels gained in a frame give three.
  for (int gained = level_up_abilities(*this); gained > 0; --gained) sc_pt2(game());
  clamp_record(*this);
  // Replaces the depth that the begin step set from its position.
  if (!in_3d() && is_flight(sprite)) depth = kFlyingDepth;
  seed_grass(game());
  grow_love();
  keep_inside_plots(*this);
}

void Deze::draw(DrawList& out) {
  draw_vazud(out);
  if (speed == 0) direction = 0;
  // Fading comes before evolving and ageing, because both read the opacity to tell how far their
  // cocoon has got.
  fade();
  evolve();
  grow_old();
  draw_cocoon(out);
}

void Deze::picked_up() {
  vsleep = 10;
  if (is_in_water(sprite)) sprite = spr_front_still;
}

double Deze::take_earnings() {
  // Leaves zero, not empty, so that a second call returns nothing instead of working out the same
  // pay again.
  const std::optional<double> known = std::exchange(v_money, 0);
  return known ? *known : job_pay(*this, game().time_away());
}

void Deze::live_through(DateTime left, DateTime now) {
  if (frames_left(Timer::settle_accounts) > 0) return;
  // Earlier pay was handed over before the gap, or belongs to no absence.
  v_money = job_pay(*this, minutes_between(left, now));
}

void Deze::pack_into(Backpack& backpack) {
  // The record has to be taken while the creature still exists.
  backpack.vazud_inventory.push_back(record());
  destroy();
}

void Deze::save_to(GardenData& garden) const {
  garden.creatures.push_back(
      {record(), {.x = x, .y = y, .in_inventory = in_inventory, .selected = sss}});
}

void Deze::feel_needs() {
  // About 0.0025 a frame on average, or one point in 400 frames. The mood below then drifts by the
  // belly as it now stands.
  if (random().one_in(10)) vbelly -= 0.025;
  if (random().one_in(20)) vmood += mood_drift(vbelly, world().count<Grass>());
  clamp_needs(*this);
}

void Deze::follow_hand() {
  move_to(hand_of(game()).position());
  if (game().presses.drop_target_at(state().gui_mouse()) == DropTarget::backpack) {
    in_inventory = true;
    hand_of(game()).fold_in_after(2);
  }
}

void Deze::advance_sparks() {
  if (!ps) return;
  ps->advance(random());
  if (ps->empty()) ps.reset();
}

}  // namespace radidode
