/*
 * Runs a round of Slice. The wave timer throws fruit and sets itself again; the swipes are
 * followed at each step; the fruit report their cuts, which add points, feed the combo and pass
 * milestones. Points go to the game state at the end of the step, and the draw reports the end of
 * the game while no lives are left.
 */
#include "minigames/slice/slice_controller.h"

#include <fmt/format.h>

#include "art/slice.h"
#include "core/game.h"
#include "core/ui/style.h"
#include "minigames/slice/depths.h"
#include "minigames/slice/flying_fruit.h"
#include "minigames/slice/popup.h"
#include "minigames/slice/stains.h"

namespace radidode {
namespace {

constexpr int kComboWindow = 20;
constexpr int kMilestone = 25;
constexpr int kPointsPerLife = 50;

constexpr Vec2 kScorePlace{32, kDesignSize.y - 90};
constexpr Vec2 kLivesPlace{32, kDesignSize.y - 45};
constexpr TextStyle kChalk{.font = font_stats, .max_width = 136};

}  // namespace

void MiniGame_Controller_SliceGame::create() {
  depth = slice::kScoreDepth;
  stains_ = world().spawn<MiniGame3_SurfaceController>({});
  set_timer(Timer::wave, frames_to_next_wave(points, random()));
}

void MiniGame_Controller_SliceGame::timer_fired(TimerId timer) {
  if (timer == Timer::wave) throw_wave();
  if (timer == Timer::combo_end) combo = 0;
}

void MiniGame_Controller_SliceGame::step() { swipes_.follow(game()); }

// After this frame's cuts, so that the last one before a freeze is paid too.
void MiniGame_Controller_SliceGame::end_step() { state().minigame1score = points; }

void MiniGame_Controller_SliceGame::draw(DrawList& out) {
  out.sprite(spr_slice_slate, kScorePlace);
  out.text(fmt::format("Score: {}", points), kScorePlace, kChalk);
  // This relies on lose_life stopping at 0: a negative count would turn into a huge length.
  out.text(std::string(lives, 'X'), kLivesPlace, kChalk);
  if (is_over()) state().minigame_finished = ArcadePhase::over;
}

void MiniGame_Controller_SliceGame::throw_wave() {
  set_timer(Timer::wave, frames_to_next_wave(points, random()));
  if (is_over()) return;
  for (int left = wave_size(points, random()); left > 0; --left) {
    const Toss toss = random_toss(random());
    world().spawn<MiniGame3_Slice_Fruit>(toss.from, *this, toss);
  }
}

void MiniGame_Controller_SliceGame::fruit_cut() {
  ++combo;
  // The combo is raised first, so whole fruit cut in a row earn 2, 3, 4 and so on.
  score(1 + combo);
  if (combo > 1) popup(world(), fmt::format("{}x Combo!", combo));
  if (!pass_milestone()) return;
  popup(world(), fmt::format("{} Sliced!", achsliced));
  reward_milestone();
}

void MiniGame_Controller_SliceGame::piece_cut() {
  score(1);
  if (pass_milestone()) reward_milestone();
}

void MiniGame_Controller_SliceGame::tnt_cut() {
  lose_life();
  combo = 0;
  stains_->start_flash();
  popup(world(), "-1 life");
}

void MiniGame_Controller_SliceGame::score(int gain) {
  points += gain;
  // Pieces come through here too, so cutting them keeps a combo of whole fruit alive for another
  // 20 frames.
  set_timer(Timer::combo_end, kComboWindow);
}

bool MiniGame_Controller_SliceGame::pass_milestone() {
  // With achsliced at 25, 49 points fall short and 50 pass. A greater jump is caught up one step
  // per cut.
  if (points < achsliced + kMilestone) return false;
  achsliced += kMilestone;
  return true;
}

void MiniGame_Controller_SliceGame::reward_milestone() {
  // Milestones lie 25 points apart, so every second one gives a life: 50, 100, 150.
  if (achsliced % kPointsPerLife != 0) return;
  ++lives;
  popup(world(), "+1 Life!");
  stains_->start_flash();
}

}  // namespace radidode
