/*
 * Runs the dojo match from round to round and shows its banners, clock and result. step() watches
 * both fighters: a beaten opponent brings the next round or the win, a beaten player or a spent
 * clock the loss. vWin and vLose are verdict and counter in one: win() or lose() sets its own to
 * 1, which stops the rounds, and draw_gui() counts it up until the scene changes.
 */
#include "minigames/dojo/match.h"

#include <fmt/core.h>

#include "core/game.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"
#include "minigames/dojo/opponent.h"
#include "minigames/dojo/player_fighter.h"

namespace radidode {
namespace {

constexpr int kRounds = 3;
constexpr int kRoundFrames = 60 * kFramesPerSecond;
constexpr int kBannerFrames = 120;
constexpr int kResultFrames = 180;

}  // namespace

void dojo_controller::create() { start_next_round(); }

void dojo_controller::step() {
  if (roundMessage > 0) --roundMessage;
  if (is_decided()) return;
  // Outside the timed challenge vTimer stays at its full count, so the test for a spent clock
  // can't end the round.
  if (is_timed() && !game().is_open(Overlay::pause)) --vTimer;

  // When both go down at once, the player has lost.
  if (player_->is_beaten() || vTimer < 1) return lose();
  if (!opponent_->is_beaten()) return;
  vRound < kRounds ? start_next_round() : win();
}

void dojo_controller::draw_gui(DrawList& out) {
  const Vec2 centre = state().gui_area().centre();
  if (is_decided()) {
    const bool won = vWin > 0;
    if (++(won ? vWin : vLose) > kResultFrames) game().go_to(Scene::DezeGarden);
    draw_snug_tutorial(game(), out, centre, won ? "You've won!" : "Better luck next time...");
  }
  // Over the result, when a round is over before its banner is.
  if (roundMessage > 0) draw_snug_tutorial(game(), out, centre, fmt::format("Round {}!", vRound));
  if (is_timed()) draw_clock(out);
}

void dojo_controller::start_next_round() {
  ++vRound;
  roundMessage = kBannerFrames;
  vTimer = kRoundFrames;

  // In the first round player_ is still empty, so a creature is spawned. Survival then keeps it,
  // with the health it has left, while the other challenges replace it with a new one at full
  // health.
  if (player_ && state().dojoChallenge == DojoChallenge::survival) {
    player_->go_to_corner();
  } else {
    world().destroy_all<dojoVazud_A>();
    player_ = world().spawn<dojoVazud_A>({});
  }
  world().destroy_all<dojoVazud_B>();
  opponent_ = world().spawn<dojoVazud_B>({}, vRound);
}

void dojo_controller::win() {
  vWin = 1;
  state().dojoWon = true;
  player_->show_result(spr_cheer);
  opponent_->show_result(state().dojoLevel > 1 ? spr_anger : spr_cry);
}

void dojo_controller::lose() {
  vLose = 1;
  player_->show_result(spr_cry);
  opponent_->show_result(spr_cheer);
}

void dojo_controller::draw_clock(DrawList& out) const {
  constexpr double kFromTop = 25;
  const double s = state().gui_scale();
  out.text(fmt::format("{}s", vTimer / kFramesPerSecond), {state().gui_width / 2, kFromTop * s},
           TextStyle{.font = font_stats, .scale = s, .outline = kInk}.centred());
}

}  // namespace radidode
