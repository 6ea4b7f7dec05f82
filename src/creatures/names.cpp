/*
 * Picks names at random from two fixed lists. A creature's name takes two draws, first a group of
 * sixteen and then a name within it, while an egg's takes one. The views returned point at string
 * literals, so they stay valid for the whole run.
 */
#include "creatures/names.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/random.h"

namespace radidode {
namespace {

// Groups go by position in the list, so inserting a name pushes the later ones across group
// borders.
constexpr std::size_t kGroupSize = 16;

// A few favourites stand more than once, and so come up more often.
// clang-format off
constexpr std::array<std::string_view, 124> kNames{
    "Goober", "Gooey", "Goopsy", "Goodle", "Goosebump", "Goonther", "Gooseberry", "Goolash",
    "Gooru", "Goopert", "Gootenberg", "Wobbles", "Sir Goo", "Goo Fighter", "Peeka Goo", "Too Goo 2 Be True",

    "Slimon", "Slimothy", "Slimone", "Sublime", "Slimey", "Slimeon", "Slimantha", "Slimbo",
    "Slimberly", "Slimpleton", "Slimkin", "Squidge", "Key Slime Pie", "Prime Slime", "Slime Time", "Partner in Slime",

    "Gelbert", "Gelato", "Angelo", "Nigel", "Gelda", "Gelatina", "Bagel", "Gelileo",
    "Gelvin", "Magellan", "Gelly", "Wobbles", "Hair Gel", "Gel Pen", "Jingle Gel", "Gel Boy 3000",

    "Jellybean", "Jellybelle", "Jellington", "Jellyroll", "Jelliot", "Jellifer", "Jellson", "Jiggles",
    "Jam", "Marmalade", "Aspic", "Pudding", "Royal Jelly", "Jelly Legs", "Well Jelly", "Lord Jellyworth",

    "Oozy", "Oozwald", "Snooze", "Oozabella", "Doozy", "Oozebert", "Schmooze", "Oozle",
    "Woozy", "Kazooze", "Oz", "Squidge", "Good Ooze", "Ooze Who", "Ooze There", "Breaking Ooze",

    "Blob", "Blobert", "Blobby", "Blobina", "Globule", "Gloop", "Glopkins", "Dollop",
    "Splodge", "Splat", "Blip", "Wobbles", "Blob the 2nd", "Hob Glob", "Little Dollop", "Gloop de Loop",

    "Squish", "Squelch", "Squishy", "Mochi", "Custard", "Treacle", "Syrup", "Gumdrop",
    "Taffy", "Flan", "Trifle", "Pudding", "Squish Kebab", "Gummy Pal", "Sticky Ricky", "Professor Squelchy",

    "Drip", "Dribble", "Puddle", "Sludge", "Smudge", "Gunk", "Ick", "Mucky",
    "Plop", "Drip Van Winkle", "Agent 00Goo", "Muck Duck",
};
// clang-format on

constexpr std::array<std::string_view, 11> kEggNames{
    "Pip", "Bub", "Dot", "Bean", "Nib", "Momo", "Minty", "Rosy", "Indigo", "Amber", "Olive"};

}  // namespace

std::string_view random_creature_name(Random& random) {
  // Subtracting 1 before dividing keeps a full last group from adding an empty one: 123 / 16 is 7,
  // so the groups are 0 to 7.
  constexpr int kLastGroup = (kNames.size() - 1) / kGroupSize;
  const auto rest = std::span(kNames).subspan(kGroupSize * random.whole(0, kLastGroup));
  // The last group starts at 112 and holds just 12 names, and first(16) would run past its end.
  // Groups are equally likely, so each of those 12 comes up once in 96 draws, against once in 128
  // for a place in a full group.
  return random.pick(rest.first(std::min(kGroupSize, rest.size())));
}

std::string_view random_egg_name(Random& random) { return random.pick(kEggNames); }

}  // namespace radidode
