/*
 * Runs a scene from its entry to its end. Creation registers the hand with the game, resets the
 * scene's state, loads the save and starts the timers; from then on the frame callbacks and those
 * timers save, switch between 2D and 3D, pay for absences and follow the window. Earnings go to
 * `coins` at once, but their message passes through `unshown_credit`, which waits for the menus to
 * close, and then `v_money`, which counts down on screen. Scene end banks an arcade score and
 * saves.
 */
#include "core/hand/hand.h"

#include <fmt/core.h>

#include "art/common.h"
#include "core/camera/camera_rig.h"
#include "core/game.h"
#include "core/hand/display.h"
#include "core/hand/save_game.h"
#include "core/hand/unattended.h"
#include "core/pet.h"
#include "core/save/save_store.h"
#include "core/stage.h"
#include "core/ui/message_box.h"
#include "core/ui/turn_prompt.h"

namespace radidode {
namespace {

constexpr int kMinute = 60 * kFramesPerSecond;
constexpr int kFirstAutosave = 5 * kMinute;
constexpr int kCreditDelay = 10;
constexpr int kCreditRetry = 15;
constexpr double kDepthIn2d = -10'000;
constexpr double kDepthIn3d = -1'000'000;

bool key_switches_3d(const Game& game) {
  const Platform platform = game.host.platform();
  const bool has_the_key = platform.system == System::windows ||
                           platform.system == System::gnu_linux ||
                           platform.system == System::android;
  // Under the menu the view stays as it will be entered.
  return has_the_key && !platform.in_browser && game.presses.keys_are_worlds() &&
         !game.is_open(Overlay::main_menu) &&
         (game.in_garden() || game.traits().kind == SceneKind::contest);
}

// One of the keys must go down in this very frame, in either order, so holding both switches once.
bool asks_for_full_screen(const Input& input) {
  return (input.held(Key::alt) && input.pressed(Key::enter)) ||
         (input.pressed(Key::alt) && input.held(Key::enter));
}

// Must run before the save in `scene_end`, which would otherwise miss the coins. Scenes without a
// table pay nothing, and a negative score counts as 0.
void bank_arcade_score(Game& game) {
  GameState& state = game.state;
  HighscoreTable* table = state.highscores_of(game.scene());
  if (table == nullptr) return;
  const double score = std::max(state.minigame1score, 0.0);
  state.coins += score;
  enter_score(*table, score);
}

}  // namespace

Hand& hand_of(const Game& game) { return static_cast<Hand&>(game.housekeeper()); }

void Hand::create() {
  game().housekeeper_ = this;
  sprite = spr_Hand;
  frame_speed = 0.2;
  depth = kDepthIn2d;

  // Only the `SceneState` part is reset: what the bulletin left in `HandOff` for the race or the
  // dojo must outlive the change of scene.
  static_cast<SceneState&>(state()) = {};
  load_game(game());
  const DateTime now = game().host.now();
  // With the limit of 28 days, a saved login 3 days ahead of the clock is kept, and one 40 days
  // ahead becomes now.
  state().lastLoginDate = AwayClock::believable_login(state().lastLoginDate, now);
  away_clock_.start(state().lastLoginDate, now);
  state().playerNameChosen = !state().playerName.empty();
  state().myhour = now.local().hour;
  follow_window(game());
  move_to(game().view_pointer());
  state().d3d_mouse_x = state().d3d_mouse_x_last = x;
  state().d3d_mouse_y = y;

  if (game().in_garden()) {
    backpack_ = game().saves().saved.backpack;
    game().stage.rebuild_garden(game(), game().saves().saved.garden);
    fold_in_after(2);
  }
  start_music();
  if (game().traits().has_3d) set_timer(Timer::enter_3d, 2);
  set_timer(Timer::autosave, kFirstAutosave);
  set_timer(Timer::away_credit, kCreditDelay);
}

void Hand::game_start() { game().stage.open(game(), Overlay::main_menu); }

void Hand::save_before_sleep() { save_game(game()); }

void Hand::scene_end() {
  bank_arcade_score(game());
  save_game(game());
}

void Hand::timer_fired(TimerId timer) {
  switch (timer.as<Timer>()) {
    case Timer::autosave:
      save_game(game());
      return set_timer(timer, kMinute);
    case Timer::away_credit:
      // The credit waits until the player can see it come.
      if (game().is_open({Overlay::main_menu, Overlay::bulletin})) {
        return set_timer(timer, kCreditRetry);
      }
      bank_away_credit();
      // Taking the credit out as it goes on show keeps it from being announced twice; a message
      // still counting down grows by it.
      v_money += std::max(std::exchange(state().unshown_credit, 0), 0.0);
      return;
    case Timer::enter_3d:
      // Every scene begins in 2D, so this switches 3D on, unless a key got there first.
      if (state().use_3d) in_3d() ? leave_3d() : go_3D();
      return;
    case Timer::switch_3d:
      return toggle_3d_choice();
    case Timer::fold_in:
      return fold_in();
    case Timer::creature_out:
      return take_out_cued(BackpackList::creatures);
    case Timer::fruit_out:
      return take_out_cued(BackpackList::fruit);
    case Timer::item_out:
      return take_out_cued(BackpackList::items);
  }
}

void Hand::key_events() {
  if (input().pressed(Key::m) && key_switches_3d(game())) toggle_3d_choice();

  // While the keyboard overlay takes the keys, Backspace does nothing here, and Escape saves but
  // does not go back.
  const bool typing = game().presses.key_taker() == Overlay::keyboard;
  if (input().pressed(Key::escape)) {
    save_for_key();
    if (!typing) go_back();
  } else if (input().pressed(Key::backspace) && !typing) {
    if (game().in_garden()) save_for_key();
    go_back();
  }
}

void Hand::step() {
  ++state().game_shader_tick;
  if (state().minigame_finished == ArcadePhase::over) {
    state().minigame_finished = ArcadePhase::overlay_shown;
    if (!game().is_open(Overlay::game_over)) game().stage.open(game(), Overlay::game_over);
  }
  count_double_tap();
  place_by_arrow_keys();
  view_control_.step(game());
}

void Hand::end_step() {
  tap = std::max(tap - 1, 0);
  if (asks_for_full_screen(input())) {
    Window& window = game().host.window();
    window.set_full_screen(!window.is_full_screen());
    v_switch = true;
  }
  // `apply_display_choice` sets the view to the design size even in 3D, so `follow_window` must
  // come after it to restore the window-sized view.
  if (std::exchange(v_switch, false)) apply_display_choice(game());
  follow_window(game());
  follow_the_turn(game());
}

void Hand::draw_front(DrawList& out) {
  if (in_3d() && !game().in_garden()) return;
  constexpr int kFadeSteps = 10;
  // Each step lasts two frames: 0 and 1 are fully black, 2 and 3 are at 0.9, and 18 and 19 at 0.1.
  // Leaving 3D does not set the count back, so the fade runs once for each hand.
  if (in_3d() && frames_in_3d_ < 2 * kFadeSteps) {
    const int steps_done = frames_in_3d_++ / 2;
    out.rectangle(world().view, {kBlack, 1 - 1.0 * steps_done / kFadeSteps});
  }
  draw_hold_discs(out);
}

void Hand::draw_gui(DrawList& out) {
  trail.advance_and_draw(input(), out);
  if (v_money <= 0) return;
  draw_tutorial(
      game(), out, {state().gui_width / 2, state().gui_height / 8},
      fmt::format("Vazud earned..# +{:.0f} GP!#while you were away!", std::round(v_money)));
  // The amount is its own clock: 100 GP falls by a quarter in each drawing and so shows for 400 of
  // them.
  v_money -= 0.25;
}

void Hand::start_music() {
  const SceneTraits& scene = game().traits();
  Audio& audio = game().host.audio();
  audio.set_master_gain(state().master_gain());
  audio.play_music(scene.other_music.empty() ? scene.music
                                             : random().one_of({scene.music, scene.other_music}));
}

/// Escape or Back. Leaving the scene, by either road, saves.
void Hand::go_back() {
  // In a minigame the first press pauses and the second leaves for the garden; in the garden the
  // first opens the menu and the second ends the game.
  if (game().traits().is_minigame()) {
    if (game().is_open(Overlay::pause)) return game().go_to(Scene::DezeGarden);
    game().stage.open(game(), Overlay::pause);
  } else if (game().scene() == Scene::MainMenu || game().is_open(Overlay::main_menu)) {
    world().end_game();
  } else if (game().in_garden()) {
    game().stage.open(game(), Overlay::main_menu);
    game().close(Overlay::bulletin);
  }
}

void Hand::save_for_key() {
  save_game(game());
  if (game().in_garden()) v_switch = true;
}

void Hand::toggle_3d_choice() {
  if (!game().traits().has_3d) return;
  state().use_3d = !in_3d();
  state().use_3d ? go_3D() : leave_3d();
}

void Hand::go_3D() {
  state().D3D_Enable = true;
  depth = kDepthIn3d;
  v_switch = true;
  follow_window(game());
  const Vec2 start = kDesignSize / 2.0;
  CameraTarget& camera = world().spawn<CameraTarget>(start, world().spawn<Viewer>(start));
  game().attach_camera(camera, camera);
}

// Call it in 3D only: the camera target is used without a null test.
void Hand::leave_3d() {
  state().D3D_Enable = false;
  depth = kDepthIn2d;
  v_switch = true;
  game().camera_target()->destroy();
  // In 3D the view was the window; the 2D view starts again from the scene's corner.
  world().view = Rect::at({}, kDesignSize);
}

// The pending flag lets an absence be paid once, however many callers ask. The sum is rounded, not
// each creature's share: two that earned 1.4 each pay 3 together.
void Hand::bank_away_credit() {
  if (!std::exchange(credit_pending_, false)) return;
  double earned = 0;
  for (Pet& pet : world().all<Pet>()) earned += pet.take_earnings();
  earned = std::round(earned);
  state().coins += earned;
  // Saved with it, so that the message waits for the menu even across a restart.
  state().unshown_credit += earned;
}

/// A hidden page or a sleeping machine runs no frames. When they come back, the garden has been
/// left alone meanwhile, and that counts as at an entry: jobs pay, plants catch up, and the
/// credit shows once the menu is closed.
void Hand::count_gap_in_frames() {
  const DateTime now = game().host.now();
  // Asked before the garden test, so that the account of time moves on in the other scenes too.
  const std::optional<DateTime> left = away_clock_.gap_before(now);
  if (!left || !game().in_garden()) return;
  bank_away_credit();  // What was earned before the gap, from the login on.
  for (Unattended& thing : world().all<Unattended>()) thing.live_through(*left, now);
  // Armed again only now, so that the timer pays for this gap apart from what was banked above.
  credit_pending_ = true;
  set_timer(Timer::away_credit, kCreditDelay);
}

}  // namespace radidode
