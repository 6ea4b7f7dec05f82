/*
 * Defines three visitors by constant profiles and brings them in by two routes. Entering the
 * garden spawns all three at set places, and those who are not due remove themselves as they are
 * created. The call lifts that test through a shared flag and spawns only those who are absent.
 * The classes add just what a profile cannot hold, such as the agent's changing mood.
 */
#include "services/npcs/visitors.h"

#include "core/game.h"
#include "creatures/deze.h"
#include "services/npcs/lines.h"

namespace radidode {
namespace {

// Both hours are included, so he is due from 8:00 to 17:59.
constexpr VisitorProfile kBuilder{
    .name = "Construct",
    .service = BulletinMode::construction,
    .is_due = [](const LocalTime& now) { return now.hour >= 8 && now.hour <= 17; },
    .hat_type = 7,
    .vcolor = kGreen,
    .chatter = kBuilderChatter,
    .refusals = kBuilderRefusals,
};

constexpr VisitorProfile kAgent{
    .name = "Jobs",
    .service = BulletinMode::jobs,
    .is_due = [](const LocalTime& now) { return now.weekday == Weekday::wednesday; },
    .hat_type = 3,
    .mask_type = 1,
    .vcolor = {100, 100, 100},
    .chatter = kAgentChatter,
    .refusals = kAgentRefusals,
};

// After a month of 31 days he is due two days running, on the 31st and the 1st.
constexpr VisitorProfile kDoctor{
    .name = "Syph",
    .service = BulletinMode::doctor,
    .is_due = [](const LocalTime& now) { return now.day % 2 == 1; },
    .hat_type = 8,
    .mask_type = 5,
    .vcolor = {240, 168, 237},
    .levels = {24, 27, 32, 55, 40},
    .vflystat = 3000,
    .chatter = kDoctorChatter,
};

template <class Npc>
void summon(Game& game) {
  // Keeps a second call from doubling a visitor who is already here.
  if (game.world.exists<Npc>()) return;
  const Rect ground{0, 0, game.state.garden_width, game.state.garden_height};
  game.world.spawn<Npc>(game.random.point_in(ground));
}

}  // namespace

// `Visitor` keeps a reference to its profile, not a copy, so a profile must outlive its visitor,
// as these constants do.
Vazud_NPC_Con::Vazud_NPC_Con() : Visitor(kBuilder) {}
Vazud_NPC_Job::Vazud_NPC_Job() : Visitor(kAgent) {}
Vazud_NPC_Doctor::Vazud_NPC_Doctor() : Visitor(kDoctor) {}

void Vazud_NPC_Con::draw(DrawList& out) {
  // Set before every draw, so a mood given to the eyes elsewhere does not show.
  eyes_mood = kEyesCross;
  draw_vazud(out);
}

void Vazud_NPC_Job::create() {
  constexpr int kCountDelay = 22;
  set_timer(Timer::count_jobs, kCountDelay);
  Visitor::create();
}

void Vazud_NPC_Job::timer_fired(TimerId /*timer*/) {
  int creatures = 0;
  int employed = 0;
  for (const Deze& creature : world().all<Deze>()) {
    ++creatures;
    if (creature.job > Job::none) ++employed;
  }
  // He is never quite satisfied.
  if (creatures > 0) vmood = 100 * employed / (creatures + 0.01);
}

void Vazud_NPC_Job::step() {
  // Equal parts of red, green and blue make a grey that follows the mood and replaces the
  // profile's colour from the first step on.
  vcolor = Color::rgb(vmood, vmood, vmood);
  Visitor::step();
}

void admit_visitors(Game& game) {
  game.world.spawn<Vazud_NPC_Con>({260, 330});
  game.world.spawn<Vazud_NPC_Job>({700, 220});
  game.world.spawn<Vazud_NPC_Doctor>({370, 250});
}

void summon_visitors(Game& game) {
  // The flag must be up before the spawning, or visitors who are not due would remove themselves
  // on creation.
  game.state.calling_all_vazud = true;
  summon<Vazud_NPC_Con>(game);
  summon<Vazud_NPC_Job>(game);
  summon<Vazud_NPC_Doctor>(game);
}

}  // namespace radidode
