/*
 * Takes a player from the garden through the chooser into a minigame and back, by taps and keys
 * alone. The steps build on each other: enter_game relies on choose, and leaving relies on the
 * game being frozen, so that the score can no longer move while it is compared. A chooser or game
 * that fails to open throws a PlaytestError at once.
 */
#include "support/arcade.h"

#include <gtest/gtest.h>

#include "minigames/frame/chooser.h"

namespace radidode {

SaveData arcade_save() {
  SaveData save = quiet_save();
  auto& creature = save.garden.creatures.emplace_back();
  creature.name = "Pip";
  creature.vnumber = 7;
  creature.vcolor = Color::hex(0x5aa9e6);
  creature.vflystat = 3000;
  return save;
}

// The offset comes off both axes, so in a window of 960 by 540 at scale 1 the tap lands at (912,
// 492).
void ArcadeVisit::tap_corner_icon() { tap(state().gui_size() - 48 * state().fit_scale()); }

void ArcadeVisit::choose(Scene minigame) {
  constexpr int kSlideFrames = 11;
  if (!world().exists<GameSelect>()) tap_corner_icon();
  // The wait runs even if the chooser was open already, since it may still be sliding; place_of is
  // asked only afterwards.
  wait(kSlideFrames);
  const auto* chooser = world().first<GameSelect>();
  if (chooser == nullptr) throw PlaytestError("the chooser did not open");
  tap(chooser->place_of(minigame));
}

void ArcadeVisit::enter_game(Scene minigame) {
  choose(minigame);
  if (game().scene() != minigame) throw PlaytestError("the chooser did not start the game");
  wait_for_freeze();
}

void ArcadeVisit::start() { click("Start Game!"); }

void ArcadeVisit::pause() {
  key(Key::escape);
  wait_for_freeze();
}

bool ArcadeVisit::wait_for_game_over(int most_frames) {
  if (!wait_until([this] { return game().is_open(Overlay::game_over); }, most_frames)) return false;
  wait_for_freeze();
  return true;
}

double ArcadeVisit::leave_and_expect_banked() {
  // Pausing is skipped when an overlay is up already, for example after wait_for_game_over.
  game().is_open({Overlay::pause, Overlay::game_over}) ? wait_for_freeze() : pause();
  const Scene minigame = game().scene();
  const double score = state().minigame1score;
  const double coins = state().coins + score;
  // Works on a copy with the score entered by hand, to compare with the game's own table after
  // leaving. With 500 coins and a score of 120, the garden must show 620.
  HighscoreTable table = *state().highscores_of(minigame);
  enter_score(table, score);

  click("Back");
  // The stats panel slides away over the corner icon at the garden's entry.
  wait(30);
  EXPECT_TRUE(game().in_garden());
  EXPECT_EQ(state().coins, coins);
  EXPECT_EQ(*state().highscores_of(minigame), table);
  return score;
}

void ArcadeVisit::wait_for_freeze() { wait(6); }

}  // namespace radidode
