/*
 * Plays whole games against an in-memory set of files and checks what ends up in savefile.ini, its
 * damaged copies and options.ini, and which message boxes the player gets. A test seeds `files`,
 * calls start(), changes the state or the scene, and reads the files back, often after quit() has
 * brought on a last save. The seeded contents and a set `files.write_failure` both outlast
 * start(), so they must be in place before it and be replaced or reset by hand.
 */
#include "core/bare_game.h"
#include "core/hand/save_game.h"
#include "core/save/save_store.h"

namespace radidode {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Saving : public BareGame {
 protected:
  std::string& savefile() { return files.contents["savefile.ini"]; }
  const std::vector<std::string>& boxes() { return host->window().messages; }
};

TEST_F(Saving, AFailedSaveIsToldOnceAndPlayGoesOnFromTheNewerState) {
  savefile() = "[Coins]\namount=100\n";
  start();
  files.write_failure = "No space left";
  state().coins = 250;
  enter(Scene::MiniGame3);
  state().minigame1score = 7;
  enter(Scene::DezeGarden);
  // The 7 points were banked on leaving the minigame, 250 + 7 = 257, although neither scene change
  // could write the file.
  EXPECT_EQ(state().coins, 257);
  EXPECT_EQ(savefile(), "[Coins]\namount=100\n");
  EXPECT_THAT(boxes(), ElementsAre(AllOf(HasSubstr("savefile.ini"), HasSubstr("No space left"))));

  files.write_failure.reset();
  game->quit();
  EXPECT_THAT(savefile(), AllOf(HasSubstr("amount=257\n"), HasSubstr("MiniGame30=7\n")));
}

TEST_F(Saving, ADamagedFileIsKeptFirstAndNeverOverAnEarlierCopy) {
  const std::string damaged = "[Coins]\namount=900\n%%%";
  savefile() = damaged;
  files.contents["savefile.ini.damaged"] = "earlier";
  // With writing blocked during the start, the copy cannot be made while the file is being read.
  // It has to be made later, before the save at quit() replaces the original.
  files.write_failure = "Read-only";
  start();
  EXPECT_EQ(state().coins, 900);

  files.write_failure.reset();
  game->quit();
  EXPECT_EQ(files.contents["savefile.ini.damaged"], "earlier");
  EXPECT_EQ(files.contents["savefile.ini.damaged2"], damaged);
  EXPECT_NE(savefile(), damaged);
}

TEST_F(Saving, InAReadOnlyFolderEachFileIsNamedOnceAndTogetherWhenTheyFailTogether) {
  files.write_failure = "Permission denied";
  start();
  save_options(*game);  // As the menu does when it closes.
  enter(Scene::MiniGame3);
  enter(Scene::DezeGarden);
  EXPECT_THAT(boxes(),
              ElementsAre(AllOf(HasSubstr("options.ini"), Not(HasSubstr("savefile.ini"))),
                          AllOf(HasSubstr("savefile.ini"), Not(HasSubstr("options.ini")))));

  // Nobody saves the options by hand this time, so both files fail on the same scene change and
  // share one box. The boxes of the first run no longer count after a new start().
  start();
  enter(Scene::MiniGame3);
  EXPECT_THAT(
      boxes(),
      ElementsAre(HasSubstr("Could not save savefile.ini and options.ini: Permission denied.")));
}

TEST_F(Saving, ABlankSavefileIsKeptAsDamagedBeforeANewGardenReplacesIt) {
  for (const std::string blank : {"", "\n \r\n"}) {
    // Replacing the whole map also drops the copy from the round before, which would otherwise
    // push this one to a numbered name.
    files.contents = {{"savefile.ini", blank}};
    start();
    game->quit();
    EXPECT_EQ(files.contents["savefile.ini.damaged"], blank);
    EXPECT_THAT(savefile(), HasSubstr("[Coins]"));
  }
}

TEST_F(Saving, WhatIsCutFromAHostileFileOrNotReadStaysInTheCopyKeptAsDamaged) {
  const std::string name(2000, 'a');
  // 16 << 20 is 16,777,216 semicolons on a single line. [Coins] comes before it and is still read,
  // while [Player] comes after it and is not.
  const std::string beyond_the_reading = std::string(16 << 20, ';') + "\n";
  const struct {
    std::string text;
    int coins;
    std::string name;
  } cases[] = {
      {"[Coins]\namount=900\n[Player]\nname=\"" + name + "\"\n", 900, name.substr(0, 1024)},
      {"[Coins]\namount=900\n" + beyond_the_reading + "[Player]\nname=\"Far\"\n", 900, ""},
  };
  for (const auto& each : cases) {
    files.contents = {{"savefile.ini", each.text}};
    start();
    EXPECT_EQ(state().coins, each.coins);
    EXPECT_EQ(state().playerName, each.name);
    game->quit();
    // Either would print for a long while.
    EXPECT_TRUE(files.contents["savefile.ini.damaged"] == each.text);
    EXPECT_THAT(savefile(), HasSubstr("\nname=\"" + each.name + "\"\n"));
    EXPECT_LT(savefile().size(), 100'000U);
  }
}

TEST_F(Saving, AFileThatWouldNotOpenIsNeverReplaced) {
  savefile() = "[Coins]\namount=900\n";
  files.unreadable = {"savefile.ini"};
  start();
  EXPECT_THAT(boxes(), ElementsAre(HasSubstr("savefile.ini")));

  // The file would open again from here on, yet neither the scene change nor quit() writes it: a
  // failure at the start holds for the whole run, and is told only once.
  files.unreadable.clear();
  enter(Scene::DezeGarden);
  game->quit();
  EXPECT_EQ(savefile(), "[Coins]\namount=900\n");
  EXPECT_EQ(boxes().size(), 1U);
}

TEST_F(Saving, AScoreIsBankedOnlyWhenItsSceneEndsAndTheLoginDateWaitsForTheGarden) {
  start();
  enter(Scene::MiniGame4);
  const DateTime left_garden = state().lastLoginDate;
  state().minigame1score = 40;
  key(Key::escape);
  game->suspend();
  // A save in the middle of the minigame still has the 500 coins from before it; the 40 points
  // join them only when the scene ends, giving 540.
  EXPECT_THAT(savefile(), HasSubstr("amount=500\n"));

  wait(600);
  key(Key::escape);
  EXPECT_EQ(game->scene(), Scene::DezeGarden);
  EXPECT_EQ(state().coins, 540);
  EXPECT_EQ(state().minigamescore_4, HighscoreTable{40});
  EXPECT_EQ(state().lastLoginDate, left_garden);
}

TEST_F(Saving, TheAutosaveComesAfterFiveMinutesAndLeavesTheZoomAndTheIntroductionAlone) {
  start();
  host->send(WheelTurned{1});
  // At 60 frames a second five minutes are 18,000 frames, so the file must still be absent after
  // 17,990 and present 10 later.
  wait(17990);
  EXPECT_FALSE(files.contents.contains("savefile.ini"));
  wait(10);
  EXPECT_THAT(savefile(), HasSubstr("[Coins]"));
  EXPECT_THAT(files.contents["options.ini"], HasSubstr("intro=0"));
  // One notch of the wheel takes 16 off the width, 960 - 16 = 944, and the autosave must not undo
  // it.
  EXPECT_EQ(game->world.view.width(), 944);

  state().coins = 1;
  // Another autosave is due within these 3600 frames, so later ones do not wait the full five
  // minutes.
  wait(3600);
  EXPECT_THAT(savefile(), HasSubstr("amount=1\n"));
}

TEST_F(Saving, TheMinigamesFindTheirCreatureInTheSavedGarden) {
  start();
  enter(Scene::rm_Dojo);
  // The rows stand in reverse order and the last line has no line break; neither may matter to the
  // reading. Only row 2 is marked as selected, hence 7.5 below.
  savefile() =
      "[VazudData]\nSize=3\nSelected3=0\nDezeNumber3=0.1\nSelected2=1\nDezeNumber2=7.5\n"
      "Selected1=0\nDezeNumber1=3";
  load_game(*game);
  EXPECT_EQ(read_selected_vazud(*game).value().vnumber, 7.5);
  EXPECT_EQ(read_vazud_by_number(*game, 0.1).value().name, "Slimey");
  EXPECT_FALSE(read_vazud_by_number(*game, 8));

  state().dojoWith = 0.1;
  state().dojoChallenge = DojoChallenge::quick_shots;
  state().dojoLevel = 3;
  state().dojoWon = true;
  game->quit();
  EXPECT_THAT(savefile(), AllOf(HasSubstr("DojoData83=1"), HasSubstr("DojoData82=0")));
}

}  // namespace
}  // namespace radidode
