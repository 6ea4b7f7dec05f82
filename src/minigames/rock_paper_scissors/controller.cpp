/*
 * Runs the game by counting unpaused frames: throws, the clock, the countdown calls and the card
 * speed depend on frames_run_. step() lowers the timer, speeds up the cards, ends the game and
 * deals new waves, while apply() feeds a verdict's points, time and tokens back in. Score and
 * timer live in the shared state, the token pool in the controller. Keys and the pause panel both
 * go through obey().
 */
#include "minigames/rock_paper_scissors/controller.h"

#include "core/game.h"
#include "core/hand/display.h"
#include "core/ui/button.h"
#include "core/ui/style.h"
#include "minigames/rock_paper_scissors/pieces.h"

namespace radidode {
namespace {

constexpr double kStartingTime = 1000;
// Throws open on frame 96, just before Go! appears on frame 97; the clock starts to run on frame
// 121.
constexpr int kLastFrameWithoutThrows = 95;
constexpr int kLastFrameWithoutClock = 120;
constexpr int kWaveSize = 5;

struct CountdownCall {
  int first_frame, last_frame;
  std::string_view text;
};

constexpr std::array<CountdownCall, 4> kCountdown{
    {{1, 29, "--3--"}, {33, 61, "--2--"}, {65, 93, "--1--"}, {97, 129, "--Go!--"}}};

double card_speed(int frames_run) {
  constexpr double kSlowest = 5;
  constexpr double kHeadStart = 2000;
  constexpr double kFramesPerGain = 600;
  // Starts at 5 + 2000 / 600, about 8.3, and gains 1 for each 600 frames run.
  return kSlowest + (kHeadStart + frames_run) / kFramesPerGain;
}

void draw_countdown(DrawList& out, const Rect& view, int frames_run) {
  const TextStyle style{.font = font_timers,
                        .scale = 3 * design_part(view).width() / kDesignSize.x,
                        .paint = kBlack,
                        .outline = kWhite};
  for (const CountdownCall& call : kCountdown) {
    if (frames_run < call.first_frame || frames_run > call.last_frame) continue;
    out.text(call.text, view.centre(), style.centred());
  }
}

}  // namespace

bool MiniGame3_Controller::allows_throws() const { return frames_run_ > kLastFrameWithoutThrows; }

void MiniGame3_Controller::apply(const Verdict& verdict) {
  state().minigame1score += verdict.points;
  state().minigametimer += verdict.frames;
  trianglecount += verdict.tokens;
}

void MiniGame3_Controller::create() {
  state().minigame1score = 0;
  state().minigametimer = kStartingTime;
}

void MiniGame3_Controller::pointer_events() {
  if (!pause || !press_of(*this).pressed) return;
  if (const std::optional<PauseCommand> command = pause_command_under_pointer(*this)) {
    obey(*command);
  }
}

void MiniGame3_Controller::step() {
  if (pause) return;
  if (++frames_run_ > kLastFrameWithoutClock) state().minigametimer -= 1;
  for (MiniGame1_Blocks& card : world().all<MiniGame1_Blocks>()) {
    // Speed is set anew at each step, so cards already under way speed up as well.
    if (card.is_on_path()) card.speed = card_speed(frames_run_);
  }
  state().minigame1score = std::max(state().minigame1score, 0.0);
  // A timer of exactly 0 plays on: without bonus frames, 1000 runs down to -1 on frame 1121.
  if (!world().exists<MiniGame2_Tri>() || state().minigametimer < 0) {
    state().minigame_finished = ArcadePhase::over;
  }
  // Waits until the last card is gone, so waves do not overlap.
  if (!world().exists<MiniGame1_Blocks>()) deal_wave();
}

void MiniGame3_Controller::end_step() {
  // Read here because step() returns early under a pause, when P must still work to end it.
  if (input().pressed(Key::p)) obey(PauseCommand::toggle);
  if (input().pressed(Key::r)) obey(PauseCommand::retry);
  if (input().pressed(Key::l)) obey(PauseCommand::leave);
}

void MiniGame3_Controller::draw_front(DrawList& out) {
  pause ? draw_pause_panel(*this, out) : draw_countdown(out, world().view, frames_run_);
}

void MiniGame3_Controller::deal_wave() {
  for (int i = 0; i < kWaveSize; ++i) {
    // 1.0 keeps the division in floating point: the cards get 0, 0.2, 0.4, 0.6 and 0.8.
    world().spawn<MiniGame1_Blocks>({}, *this, 1.0 * i / kWaveSize);
  }
}

void MiniGame3_Controller::obey(PauseCommand command) {
  switch (command) {
    case PauseCommand::toggle:
      return toggle_pause();
    case PauseCommand::retry:
      return go_if_confirmed("Are you sure you want to Restart?", game().scene());
    case PauseCommand::leave:
      return go_if_confirmed("Are you sure you want to Exit?", Scene::DezeGarden);
  }
}

void MiniGame3_Controller::toggle_pause() {
  pause = !pause;
  pause ? world().freeze_all<Pausable>() : world().unfreeze_all();
}

void MiniGame3_Controller::go_if_confirmed(std::string_view question, Scene scene) {
  // A refusal changes nothing, so a pause stays in force.
  if (game().host.window().ask_question(question)) game().go_to(scene);
}

}  // namespace radidode
