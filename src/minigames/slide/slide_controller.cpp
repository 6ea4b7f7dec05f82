/*
 * Runs the jewel board from one timer that re-arms itself. A tick drops in new balls, clears the
 * markers and, when no ball is falling, marks the matches and turns their count into lives gained
 * or lost. A rising counter shortens the ticks. Between ticks the balls move by themselves, and
 * the drawing shows the score, the lives and the time to the next tick.
 */
#include "minigames/slide/slide_controller.h"

#include <fmt/format.h>

#include "art/slide.h"
#include "core/game.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"
#include "minigames/slide/ball.h"
#include "minigames/slide/board.h"
#include "minigames/slide/fireworks.h"
#include "minigames/slide/matches.h"

namespace radidode {
namespace {

using slide::grid_size;

constexpr int kCounterCap = 200;
constexpr int kComboFrames = 60;

}  // namespace

void Minigame4_Controller::create() {
  constexpr int kFirstTick = 5;
  depth = slide::kDisplayDepth;
  state().minigame1score = 0;
  set_timer(Timer::tick, kFirstTick);
}

void Minigame4_Controller::timer_fired(TimerId /*timer*/) {
  refill();
  int check_falling = 0;
  for (Minigame4_Ball& ball : world().all<Minigame4_Ball>()) {
    // Cleared before mark_matches(), which turns the marker on again for balls already counting
    // down.
    ball.destroyme = false;
    if (ball.falling) ++check_falling;
  }
  if (check_falling == 0) judge(mark_matches());

  if (counter < kCounterCap) ++counter;
  set_timer(Timer::tick, interval());
  alarmdirection = alarmdirection == SliderWay::climbing ? SliderWay::sinking : SliderWay::climbing;
}

void Minigame4_Controller::key_events() {
  constexpr int kHurry = 50;
  if (input().pressed(Key::up)) counter += kHurry;
}

// Starts at 128 frames and is 99 at a counter of 200, from 128 - 200 / 7. The up key can push the
// counter past its cap, so the floor of 1 keeps the interval positive.
int Minigame4_Controller::interval() const {
  constexpr double kTicksPerFrameLost = 7;
  return std::max(static_cast<int>(std::lround(grid_size / 2 - counter / kTicksPerFrameLost)), 1);
}

// A column takes a ball only when no centre lies within 128 units of y 0. A new ball starts at
// -64, so it blocks its own column until it has dropped past 128.
void Minigame4_Controller::refill() {
  const int ballcount = world().count<Minigame4_Ball>();
  if (ballcount >= slide::kColumns * slide::kRows) return;
  for (int column = slide::kColumns; column >= 1; --column) {
    const double middle = slide::column_x(column);
    const Rect entry = Rect::around({middle, 0}, Vec2(grid_size));
    const auto blocks = [&](const Minigame4_Ball& ball) { return entry.surrounds(ball.spot()); };
    if (world().find<Minigame4_Ball>(blocks) != nullptr) continue;
    world().spawn<Minigame4_Ball>({}, swap_, Vec2(middle, slide::kEntryY));
  }
}

// Both lists share one order, so an index from find_matches() also names the ball. The result
// counts repeats, which judge() relies on.
int Minigame4_Controller::mark_matches() {
  std::vector<Minigame4_Ball*> balls;
  std::vector<Jewel> jewels;
  for (Minigame4_Ball& ball : world().all<Minigame4_Ball>()) {
    balls.push_back(&ball);
    jewels.push_back({ball.spot(), ball.v_color});
  }
  const std::vector<std::size_t> marks = find_matches(jewels);
  for (const std::size_t index : marks) balls[index]->mark();
  return static_cast<int>(marks.size());
}

// Six marks, a lone group of three, change nothing. More, such as 12 from two groups, win a life
// up to the limit. None costs a life, or ends the game if no life is left: from 4 lives, that is
// the fifth miss in a row.
void Minigame4_Controller::judge(int match_found) {
  constexpr int kMarksOfThree = 6;
  if (match_found > kMarksOfThree) {
    life = std::min(life + 1, kMostLives);
    if (state().show_particles) set_off_fireworks(game());
    draw_combo = kComboFrames;
  } else if (match_found == 0 && life > 0) {
    --life;
  } else if (match_found == 0) {
    state().minigame_finished = ArcadePhase::over;
  }
}

void Minigame4_Controller::draw(DrawList& out) {
  draw_figures(out);
  draw_slider(out);
  draw_combo_hint(out);
}

void Minigame4_Controller::draw_figures(DrawList& out) const {
  constexpr Vec2 kFirstLine{42, 34};
  constexpr Vec2 kLinePitch{0, 32};
  constexpr TextStyle kStyle{.font = font_timers,
                             .scale = 1.1,
                             .max_width = 140,
                             .shadow = TextShadow{{-2, -2}, {kGrey, 0.5}}};
  const int count = (counter + kCounterCap - 1) / kCounterCap;
  out.sprite(spr_slide_plaque, {});
  out.text("GP: " + number_text(state().minigame1score), kFirstLine, kStyle);
  out.text("Lives: " + std::string(life, 'X'), kFirstLine + kLinePitch, kStyle);
  out.text(fmt::format("Count: {}", count), kFirstLine + 2.0 * kLinePitch, kStyle);
}

void Minigame4_Controller::draw_slider(DrawList& out) const {
  constexpr double kInset = 15;
  constexpr Vec2 kSize{10, 20};
  constexpr Color kGroove = Color::hex(0xf6ecd2);
  constexpr Color kGold = Color::hex(0xe0a52c);

  const Rect& view = world().view;
  const double middle = view.right - kInset;
  const Rect rail{middle - kSize.x / 2, view.top, middle + kSize.x / 2, view.bottom};
  out.rounded_rectangle(rail.grown(5), kSize.x, kGold);
  out.rounded_rectangle(rail.grown(2), kSize.x / 2, kGroove);

  // Raising the counter during a tick shrinks interval() but not the running timer, so the ratio
  // can exceed 1 without the cap.
  const double to_go = std::min(1.0 * frames_left(Timer::tick) / interval(), 1.0);
  const double share = alarmdirection == SliderWay::climbing ? to_go : 1 - to_go;
  out.rounded_rectangle(Rect::around({middle, view.top + share * view.height()}, kSize), 3, kBlue);
}

void Minigame4_Controller::draw_combo_hint(DrawList& out) {
  constexpr double kSinkSpeed = 2;
  if (draw_combo == 0) return;
  --draw_combo;
  // The count drops before it is used, so the hint sinks from 58 units above the centre to 60
  // below it, 2 a frame.
  const Vec2 drop{0, kComboFrames - kSinkSpeed * draw_combo};
  draw_message(game(), out, world().view.centre() + drop, "Combo!");
}

}  // namespace radidode
