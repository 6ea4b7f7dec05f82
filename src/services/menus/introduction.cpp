/*
 * Supplies the greeting pages to the paged overlay and opens the keyboard when they end.
 */
#include "services/menus/introduction.h"

#include "engine/world.h"
#include "services/keyboard/keyboard.h"

namespace radidode {
namespace {

// The request for a name has to stay last, as the keyboard follows it.
constexpr std::array<std::string_view, 6> kPages{
    "Welcome to Radidode!#This garden is home to the Vazud: small, soft and curious.#"
    "They only grow when you spend time with them.",
    "Collect Goo Points, or GP, and spend them on fruit.#Fruit goes into the Vazud.#"
    "The Vazud get bigger, better and hungry again.",
    "A grown Vazud evolves!#What it becomes depends on its abilities#and on how you raised it.",
    "Be kind and feed it sweetly, and it grows up Praised.#"
    "Be cruel and feed it bitterly, and it grows up Rejected.#"
    "Jelly remembers.",
    "There is no wrong way to keep a garden.#Plant things, try things, put a hat on somebody.#"
    "Above all, relax.",
    "Enter your first name to start the game!",
};

}  // namespace

GardenTutorials::GardenTutorials() : PagedOverlay(Overlay::introduction, kPages) {}

// Set on opening and not at the end; the main menu tests this flag when it closes, to spawn these
// pages once.
void GardenTutorials::create() { state().intro_shown = true; }

void GardenTutorials::destroyed() {
  // The keyboard picks the name to edit by itself: the player's, while none is chosen.
  world().spawn<Keyboard>({});
  PagedOverlay::destroyed();
}

}  // namespace radidode
