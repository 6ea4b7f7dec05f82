#pragma once

#include "support/playthrough.h"

namespace radidode {

/// A quiet save with one creature on the lawn. It has wings, so it may play every game.
SaveData arcade_save();

/// The steps that every arcade game's test shares, all by real input. It begins in the garden.
class ArcadeVisit : public Playthrough {
 public:
  explicit ArcadeVisit(View view = View::flat, const HeadlessSettings& settings = {},
                       const SaveData& save = arcade_save())
      : Playthrough(save, view, settings) {}

  void tap_corner_icon();
  /// Taps that minigame's button, opening the chooser first if need be.
  void choose(Scene minigame);
  /// Chooses the game and waits until it is frozen behind the start overlay.
  void enter_game(Scene minigame);
  /// "Start Game!", which also resumes after a pause.
  void start();
  /// Escape, and the wait until the game is frozen.
  void pause();
  /// Answers whether the game-over overlay came; if so, the game is frozen behind it.
  [[nodiscard]] bool wait_for_game_over(int most_frames);

  /// Leaves by "Back", pausing first if no overlay shows. Expects to find the score in the garden:
  /// paid once, and entered once in this game's table. Returns it.
  double leave_and_expect_banked();

 private:
  void wait_for_freeze();
};

}  // namespace radidode
