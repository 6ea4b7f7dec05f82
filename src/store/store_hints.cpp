/*
 * Explains the store, the backpack and the stats panel by handing each one's hint to the tutorial,
 * together with a test that tells whether that panel is out. The pages for the store and the
 * backpack are kept here; the stats hint is asked for without any.
 */
#include "store/store_hints.h"

#include "core/game.h"
#include "core/ui/tutorial.h"

namespace radidode {
namespace {

constexpr std::array<std::string_view, 6> kStorePages{
    "Welcome to the store!#We take Goo Points here, or GP.",
    "See something you like?#Tap it, and it is yours.",
    "Rest your finger or mouse on an item#to find out what it is.",
    "We buy, too! Drag a fruit#into the shop window to sell it.",
    "The shelves change every day,#so do look in again tomorrow.",
    "From fruit to eggs, we have it all.#Happy shopping!",
};

constexpr std::array<std::string_view, 5> kBackpackPages{
    "This is your backpack.#Drag all sorts of items in to store them.",
    "Vazud fit in here, too.#They find it rather cosy.",
    "Want something back?#Tap it to take it out.",
    "Just like in the store, rest your finger#or mouse on a thing to read about it.",
    "Don't worry about space:#there is plenty of it!",
};

}  // namespace

// All three calls are made each time, and nothing here records what was shown. The tests capture
// nothing and read the Game they are given, so they hold no reference that could go stale.
void explain_open_panels(Game& game) {
  show_hint_once(game, Hint::store, kStorePages, [](const Game& now) { return now.state.vout; });
  show_hint_once(game, Hint::backpack, kBackpackPages,
                 [](const Game& now) { return now.state.backpack_out; });
  show_stats_hint_once(game, [](const Game& now) { return now.state.vsout; });
}

}  // namespace radidode
