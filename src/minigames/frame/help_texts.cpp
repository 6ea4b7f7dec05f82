/*
 * Holds the wording of the minigames' menus and looks it up by scene. One table ties each scene to
 * a name and a set of pages, and both lookups go through the same search, so a scene without a row
 * still gets an answer. The tips and the chooser's pages belong to no scene and are handed out
 * directly. All the text is constant and lives as long as the program, so callers may keep the
 * views they receive.
 */
#include "minigames/frame/help_texts.h"

#include <algorithm>
#include <array>

namespace radidode {
namespace {

// The start overlay picks one of these at random when its freeze timer fires and keeps only a view
// of it. The array takes its length from the list, so a tip can be added without changing a count.
constexpr auto kTips = std::to_array<std::string_view>({
    "Your backpack holds fruit, hats and even whole Vazud.",
    "A Vazud in the backpack never gets hungry, or any older.",
    "Double tap a Vazud to see what you can do together.",
    "Double tap the billboard to read the garden's news.",
    "A bush in the wrong place? Double tap to chop it.",
    "Plant a seed today and skip the fruit bill later.",
    "Fruit bushes keep growing while you are away.",
    "Whatever falls in the river leaves with the current.",
    "Building takes real time, so do not rush the builder.",
    "A Vazud that trains its Jump enough will sprout wings.",
    "A Vazud remembers every kick, and so should you.",
    "Vazud grow older with every minute in the garden.",
    "What a Vazud eats decides what it evolves into.",
    "When the season of love comes round, expect eggs.",
    "A diet of Sweet Fruit makes a Praised Vazud.",
    "A Vazud raised on Bitter Fruit grows up Rejected.",
    "Drag spare fruit to the store to sell it for GP.",
});

// GameRoom passes these to show_hint_once, with a condition that holds while the chooser exists.
constexpr auto kChooserPages = std::to_array<std::string_view>({
    "This is the minigames menu!",
    "Play a minigame to earn Goo Points.#GP pay for everything around here.",
    "The longer you last, the harder a game gets,#and the better it pays.",
    "Not in the mood to play?#Selling fruit earns GP too,#and so does selling a Vazud.",
    "As your garden develops,#more minigames will come along.",
    "That is all there is to it.#Good luck, and have fun!",
});

constexpr auto kRockPaperScissorsHelp = std::to_array<std::string_view>({
    "How to play Rock/Paper/Scissors",
    "It is the oldest duel there is, only faster.#Win it quickly and often to earn GP!",
    "Tap a token to launch it.#If it beats what it bumps into,#you are paid in GP.",
    "Pick the loser of the two#and the timer runs down faster.",
    "Worse still, that token's slot#may be gone for good.",
    "So think first and shoot second.#Good luck!",
});

// The third page has to agree with kIncoming, where a fruit adds 200 frames to the clock and a
// missile takes 1000 away.
constexpr auto kFlyHelp = std::to_array<std::string_view>({
    "How to play Fly",
    "A catapult flings your Vazud into the sky.#Steer to take off, then around the missiles!",
    "Fruit earns you GP.#Missiles cost you time, and some dignity.",
    "The longer you stay up,#the faster everything gets.",
    "But speed pays: the faster you fly,#the more GP each fruit is worth.",
    "Wings out, chin up.#Good luck!",
});

constexpr auto kSliceHelp = std::to_array<std::string_view>({
    "How to play Slice",
    "Swipe through fruit to earn GP.#Catch several in one stroke#to double or triple it!",
    "Why stop at halves?#A fruit can be sliced more than once.",
    "Only whole fruit counts toward a combo,#though. Salad does not.",
    "Bombs are not fruit. Leave them be.#Good luck!",
});

// Adjacent literals join into one string, so the fifth page spans two source lines; a comma
// between them would split it into two pages.
constexpr auto kSlideHelp = std::to_array<std::string_view>({
    "How to play Slide",
    "Slide jewels of one colour together#to earn GP.",
    "They need not form a line: any jewel that#touches one of its colour is matched.",
    "Match three or more to score.#Bigger matches count as combos!",
    "Watch the blue slider on the right.#If it reaches the border before you#have a match, you "
    "lose a life.",
    "The countdown keeps getting shorter,#and the GP keep getting bigger.",
});

constexpr auto kRaceHelp = std::to_array<std::string_view>({
    "How to race",
    "Welcome to the races,#where legs are strictly optional!",
    "The higher your Vazud's stats,#the better it does on the course.",
    "The harder the level,#the faster its rivals.",
    "So train well before the harder courses.#Champions are made of fruit!",
});

constexpr auto kDojoHelp = std::to_array<std::string_view>({
    "Welcome to the dojo",
    "The dojo is still a work in progress.#Then again, says the master, so are we all.",
});

// Must stand above GameHelp, whose default for the pages names it.
constexpr auto kNoHelp = std::to_array<std::string_view>({
    "There is no information on this minigame yet.#Sorry about that!",
});

// The defaults double as the answer for a scene without a row: an empty name and the apology page.
struct GameHelp {
  Scene scene{};
  std::string_view name;
  Pages pages = kNoHelp;
};

// An empty name makes draw_backdrop leave out the title tab, as for the race and the dojo. The
// count is written out, so it must grow with each new row; a count larger than the list would add
// default rows that match Scene{}.
constexpr std::array<GameHelp, 6> kGames{{
    {Scene::MiniGame1, "Rock/Paper/Scissors", kRockPaperScissorsHelp},
    {Scene::MiniGame2, "Fly", kFlyHelp},
    {Scene::MiniGame3, "Slice", kSliceHelp},
    {Scene::MiniGame4, "Slide", kSlideHelp},
    {Scene::RaceRoom, "", kRaceHelp},
    {Scene::rm_Dojo, "", kDojoHelp},
}};

// The first matching row wins, so a second row for the same scene would have no effect.
// Scene::DezeGarden, for example, matches none and gets the defaults.
GameHelp help_for(Scene scene) {
  const auto* found = std::find_if(kGames.begin(), kGames.end(),
                                   [scene](const GameHelp& game) { return game.scene == scene; });
  return found != kGames.end() ? *found : GameHelp{};
}

}  // namespace

std::string_view game_name(Scene scene) { return help_for(scene).name; }

// Has at least one page for whatever scene is asked, so the start overlay opens its help without
// checking first.
Pages help_pages(Scene scene) { return help_for(scene).pages; }

Pages chooser_pages() { return kChooserPages; }

std::span<const std::string_view> tutorial_text() { return kTips; }

}  // namespace radidode
