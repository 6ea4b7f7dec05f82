/*
 * Keeps the quips in one constant table and hands out a view of it, with the table's length fixed
 * in the return type.
 */
#include "services/menus/quips.h"

namespace radidode {
namespace {

// A quip's slot is its position here. One added at the end moves no other, while one put in near
// the top shifts all that follow and changes which of them the early title can draw.
constexpr std::string_view kQuips[] = {
    " ",
    "Slime flies when you're having fun.",
    "Contains no bones whatsoever.",
    "Please keep off the grass. It's ticklish.",
    "Free-range, hand-reared, slightly sticky.",
    "It's not a bug. It's a pollinator.",
    "Still in alpha. The jelly hasn't set.",
    "Wobble responsibly.",
    "Who's a goo boy?",
    "Now with up to three dimensions!",
    "Do not serve with custard.",
    "We planted a seed and got a release date.",
    "Spineless, and proud of it.",
    "No weeding. We thought you'd like that.",
    "The eggs came first. We checked.",
    "Made from all-natural ones and zeros.",
    "Hats sold separately. Heads not required.",
    "All our corners have been cut. Hence the blobs.",
    ("Fresh updates grow at " RADIDODE_WEB_ADDRESS "!"),
    "Our roadmap is a garden path.",
    "Some settling of creatures may occur.",
    "Legs were planned. Nobody missed them.",
    "The grass is greener on this side. We set it that way.",
    "Five a day? Those are beginner's numbers.",
    "Tested on jellies. They asked for more.",
    "Every Vazud is a well-rounded individual.",
    "A watched egg hatches anyway.",
    "The programmer has been watered today.",
    "Wipe your screen after petting.",
    "Money doesn't grow on trees. Try the bushes.",
    "The statue knows what you did with that fruit.",
    "Any resemblance to dessert is purely coincidental.",
    "This line was going to be a feature.",
    "Ooze a pretty garden, then?",
    "Stay a while. You'll stick.",
};

}  // namespace

// The table's length must be exactly `kQuipCount` + 1, here 34 quips and the blank. With any other
// length the conversion to a fixed-size span does not compile, so a new quip needs the count
// raised too.
std::span<const std::string_view, kQuipCount + 1> array_menutext() { return kQuips; }

}  // namespace radidode
