// The two cocoons of a creature's life: the one it evolves in, and its last.

#include "core/camera/billboard.h"
#include "core/game.h"
#include "creatures/deze.h"
#include "creatures/egg.h"
#include "creatures/evolution.h"
#include "creatures/heredity.h"

namespace radidode {
namespace {

constexpr double kNewbornAge = 200;
constexpr double kOldAge = 1'808'000;
constexpr double kHalfGone = 0.5;
constexpr double kNearlyBack = 0.9;

}  // namespace

void Deze::checkev() {
  const EvolutionOutcome outcome = evolution_of(*this);
  deze_evli = outcome.tints[0].value_or(kWhite);
  deze_evli2 = outcome.tints[1].value_or(deze_evli);
}

void Deze::fade() {
  if (vtime < kNewbornAge) alpha = std::min(alpha + 0.01, 1.0);
  if (evolving == Evolving::fading_out) {
    alpha -= 0.0005;
  } else if (!dieing) {
    alpha = std::min(alpha + 0.005, 1.0);
  }
  if (dieing) alpha -= 0.0002;
}

// A cocoon is timed by its creature's opacity, so it waits until one that has just come out of the
// backpack has faded in.

void Deze::evolve() {
  const bool is_due = deze_evl == Evolution::child && vtime > evolution_age(*this);
  if (is_due && alpha >= 1) evolving = Evolving::fading_out;
  if (evolving == Evolving::fading_out) {
    start_action(spr_sit, 1200);
    if (alpha >= kHalfGone) return;
    chooseev(*this);
    evolving = Evolving::fading_in;
  }
  if (evolving == Evolving::fading_in) {
    sprite = spr_sit;
    if (alpha > kNearlyBack) evolving = Evolving::done;
  }
}

void Deze::grow_old() {
  if (vtime > kOldAge && alpha >= 1) dieing = true;
  if (!dieing) return;
  start_action(spr_sit, 1500);
  if (alpha >= kHalfGone) return;
  if (will_be_reborn(*this)) pass_on(*this, world().spawn<Egg>(position()));
  destroy();
}

void Deze::draw_cocoon(DrawList& out) const {
  constexpr double kFirstGlimmer = 0.3;
  if (!dieing && evolving != Evolving::fading_out && evolving != Evolving::fading_in) return;
  const bool melts_away = evolving == Evolving::fading_in && !dieing && !in_3d();
  const Paint paint{dieing ? kRed : vcolor,
                    std::min(1 - alpha + (melts_away ? 0 : kFirstGlimmer), 1.0)};
  if (!in_3d()) return out.sprite(spr_Evolve1, position(), {.scale = Vec2(1.4), .paint = paint});
  sprite_draw(*this, out,
              {.at = {x, y + 5, z}, .sprite = spr_cocoon_3d, .paint = paint, .breathing = true});
}

}  // namespace radidode
