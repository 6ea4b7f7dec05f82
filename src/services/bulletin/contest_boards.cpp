/*
 * Leads the player page by page into a race or a dojo contest. Levels and tracks are numbered from
 * 1, with 0 for no tap, and are held in the board until a creature is picked; then they go into
 * the game state and the scene changes. The picker's list is filled on the way to the entrant
 * page, which only reads it.
 */
#include "services/bulletin/contest_boards.h"

namespace radidode {
namespace {

constexpr std::string_view kWhoToUse = "Who would you like to use?";

/// A button that stands for a number, counted from 1 along its table.
struct Choice {
  std::string_view label;
  Cell cell;
};

// The position gives the number that is stored as the level: Easy is 1, Medium 2 and Hard 3.
// Moving a row changes what its button means.
constexpr std::array<Choice, kLevels> kLevelChoices{{
    {"Easy", {kRightColumn, 0}},
    {"Medium", {kRightColumn, 1}},
    {"Hard", {kRightColumn, 2}},
}};

constexpr std::array<Choice, kRaceCourses> kTracks{{
    {"Curre", {kRightColumn, 0}},
    {"Natandum", {kRightColumn, 1}},
    {"Fugae", {kRightColumn, 2}},
    {"Fortitúdinem", {kRightColumn - 1, 0}},
}};

// Must keep the order of DojoBoard::Kind, which choose_kind gets by taking 1 away: Challenges is
// number 2 and becomes the kind with value 1.
constexpr std::array<Choice, 2> kDojoKinds{{
    {"Tournament", {kRightColumn - 1, 1}},
    {"Challenges", {kRightColumn, 1}},
}};

/// In the order of `DojoChallenge`, after the tournament.
constexpr std::array<std::string_view, 6> kChallenges{"Survival",    "Quick Shots", "The Rejects",
                                                      "The Praised", "Timed Mode",  "The Hunks"};

/// Answers the number of the one that was tapped, or 0.
int choose_among(Panel& panel, std::span<const Choice> choices) {
  int number = 0;
  int chosen = 0;
  for (const Choice& choice : choices) {
    ++number;
    // The call draws the button as well as asking for the tap, so the loop runs to its end;
    // leaving it at the first tap would drop the later buttons from that frame.
    if (panel.button(choice.cell, choice.label)) chosen = number;
  }
  return chosen;
}

/// The first page of both boards.
int choose_level(Panel& panel, std::string_view request) {
  panel.pin_poster({1.5, 1});
  panel.say(request);
  if (panel.button(kBackCell, "Back")) panel.close();
  return choose_among(panel, kLevelChoices);
}

}  // namespace

void RaceBoard::run(Panel& panel) {
  switch (menu) {
    case Page::level:
      // Assigned anew in each frame of this page and 0 until a tap. The page turns in the same
      // frame as the tap, so the chosen number is not overwritten afterwards.
      level = choose_level(panel, "Select a difficulty");
      if (level > 0) panel.turn(menu, Page::track);
      return;
    case Page::track:
      return choose_track(panel);
    case Page::entrant:
      return choose_entrant(panel);
  }
}

void RaceBoard::choose_track(Panel& panel) {
  panel.pin_poster({1.5, 1.5}, 0.78);
  panel.say("Which track?");
  raceType = choose_among(panel, kTracks);
  if (raceType > 0) {
    picker_.bulletin_vazud_data(panel.game.world);
    panel.turn(menu, Page::entrant);
  }
  if (panel.button(kBackCell, "Back", Delay::none)) panel.close();
}

void RaceBoard::choose_entrant(Panel& panel) {
  if (const VazudRecord* entrant = picker_.run(panel, kWhoToUse)) {
    panel.state.raceWith = entrant->vnumber;
    panel.state.raceCourse = raceType;
    panel.state.raceLevel = level;
    panel.game.go_to(Scene::RaceRoom);
  }
  // Set directly and not through turn, so going back does not restart the menu delay.
  if (panel.button(kBackCell, "Back", Delay::none)) menu = Page::track;
}

void DojoBoard::run(Panel& panel) {
  switch (menu) {
    case Page::level:
      level = choose_level(panel, "Select a difficulty!");
      if (level > 0) panel.turn(menu, Page::kind);
      return;
    case Page::kind:
      return choose_kind(panel);
    case Page::entrant:
      return choose_entrant(panel);
    case Page::challenge:
      return choose_challenge(panel);
  }
}

void DojoBoard::choose_kind(Panel& panel) {
  panel.pin_poster({0.5, 1});
  panel.say("How to play?");
  const int chosen = choose_among(panel, kDojoKinds);
  if (chosen == 0) return;
  dtype = static_cast<Kind>(chosen - 1);
  picker_.bulletin_vazud_data(panel.game.world);
  panel.turn(menu, Page::entrant);
}

void DojoBoard::choose_entrant(Panel& panel) {
  if (const VazudRecord* entrant = picker_.run(panel, kWhoToUse)) {
    panel.state.dojoWith = entrant->vnumber;
    panel.state.dojoLevel = level;
    // A tournament leaves with this value at once. For a challenge it is only provisional, and
    // choose_challenge overwrites it before the scene changes.
    panel.state.dojoChallenge = DojoChallenge::tournament;
    if (dtype == Kind::tournament) return panel.game.go_to(Scene::rm_Dojo);
    picker_.rewind();
    challenges_.rewind();
    panel.turn(menu, Page::challenge);
  }
  if (panel.button(kBackCell, "Back", Delay::none)) menu = Page::kind;
}

void DojoBoard::choose_challenge(Panel& panel) {
  constexpr std::size_t kReach = 9;
  const auto tapped = challenges_.run(panel, {.question = "Pick your challenge.",
                                              .count = kChallenges.size(),
                                              .reach = kReach,
                                              .labels = kChallenges});
  if (tapped) {
    // Rows count from 0 and the tournament comes before the challenges, hence the added 1:
    // "Survival" is row 0 and becomes 1, "The Hunks" is row 5 and becomes 6.
    panel.state.dojoChallenge = static_cast<DojoChallenge>(*tapped + 1);
    panel.game.go_to(Scene::rm_Dojo);
  }
  if (panel.button(kBackCell, "Back", Delay::none)) menu = Page::entrant;
}

}  // namespace radidode
