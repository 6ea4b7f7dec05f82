/*
 * Moves the cards round their loop, throws the tokens and settles their meetings. A press fills a
 * token's hold until it launches; a card that touches a token has the pair judged, hands the
 * verdict to the controller and sends both away. The token's finish timer then replaces it, as
 * long as the pool is not empty. The pool is charged at the launch, so a replacement costs nothing
 * more.
 */
#include "minigames/rock_paper_scissors/pieces.h"

#include "core/camera/billboard.h"
#include "core/game.h"
#include "core/ui/style.h"
#include "minigames/rock_paper_scissors/controller.h"
#include "minigames/rock_paper_scissors/flip_effect.h"
#include "minigames/rock_paper_scissors/layout.h"

namespace radidode {
namespace {

constexpr double kFlightSpeed = 15;
constexpr int kFlightFrames = 50;

template <class Piece>
SignTally tally_of(const World& world) {
  SignTally tally{};
  for (const Piece& piece : world.all<Piece>()) ++tally.at(static_cast<std::size_t>(piece.sign()));
  return tally;
}

}  // namespace

void SignPiece::show(HandSign sign) {
  sign_ = sign;
  sprite = look_of(sign).*picture_;
}

void SignPiece::draw(DrawList& out) {
  constexpr double kHeight = 2;
  floor_draw(out, {.at = {x, y, kHeight}, .sprite = sprite});
}

void MiniGame2_Tri::rebound() {
  // An offset from where the token is, so that it heads the same way, right and down, from any
  // spot.
  constexpr Vec2 kAway{kDesignSize.x, 580};
  head_for(position() + kAway, kFlightSpeed);
  set_timer(Timer::finish, 1);
}

void MiniGame2_Tri::create() {
  resting_place_ = position();
  show(random_sign(random()));
}

void MiniGame2_Tri::timer_fired(TimerId /*timer*/) {
  // The old token is not destroyed yet, so its sign still counts in the tally that picks the
  // replacement's.
  if (controller_.trianglecount > 0) spawn_replacement();
  destroy();
}

void MiniGame2_Tri::step() {
  constexpr int kHoldGain = 3;
  constexpr int kHoldToThrow = 5;
  constexpr int kFullHold = 12;
  set_depth();
  // Tested before the gain: a press nets 2 a frame, so hold ends the first three frames at 2, 4
  // and 6, and the fourth launches.
  if (!hit && controller_.allows_throws() && hold >= kHoldToThrow) launch();
  if (world_button(game()).held && centred_box().surrounds(state().ground_pointer())) {
    hold = std::min(hold + kHoldGain, kFullHold);
  }
  hold = std::max(hold - 1, 0);
}

void MiniGame2_Tri::draw(DrawList& out) {
  constexpr double kLabelGap = 32;
  constexpr TextStyle kLabel{
      .font = font_timers, .halign = HAlign::centre, .valign = VAlign::bottom, .outline = kInk};
  SignPiece::draw(out);
  const Vec2 foot{x, y - kLabelGap};
  if (in_3d()) {
    const auto upright = out.upright_at({foot, 0});
    out.text(look_of(sign()).name, {}, kLabel);
  } else if (!hit) {
    out.text(look_of(sign()).name, foot, kLabel);
  }
}

void MiniGame2_Tri::launch() {
  hit = true;
  move_to(resting_place_);
  set_velocity({-kFlightSpeed, 0});
  set_timer(Timer::finish, kFlightFrames);
  --controller_.trianglecount;
}

void MiniGame2_Tri::spawn_replacement() {
  const std::optional<HandSign> help =
      helping_sign(tally_of<MiniGame1_Blocks>(world()), tally_of<MiniGame2_Tri>(world()));
  auto& fresh = world().spawn<MiniGame2_Tri>(resting_place_, controller_);
  if (help) fresh.show(*help);
}

void MiniGame1_Blocks::create() {
  constexpr double kDealtSpeed = 10;
  start_path(Path::ellipse(booth::kCardLoop), PathEnd::restart, path_progress);
  speed = kDealtSpeed;
  show(random_sign(random()));
}

void MiniGame1_Blocks::collisions() {
  for (MiniGame2_Tri& token : world().all<MiniGame2_Tri>()) {
    if (token.shape().touches(shape())) meet(token);
  }
}

void MiniGame1_Blocks::meet(MiniGame2_Tri& token) {
  const Verdict& verdict = judge(token.sign(), sign());
  controller_.apply(verdict);

  end_path();
  set_velocity({0, -kFlightSpeed});
  set_timer(Timer::removal, kFlightFrames);
  token.rebound();
  // The verdict has been applied by now; a browser goes without the flying image and nothing else.
  if (!game().host.platform().in_browser) {
    world().spawn<MiniGame1_Yay>(token.position(), token.sprite, verdict.flip);
  }
}

}  // namespace radidode
