// The signs that a double tap raises over a creature.

#include "core/game.h"
#include "core/hand/hand.h"
#include "core/ui/tutorial.h"
#include "creatures/deze.h"

namespace radidode {
namespace {

constexpr double kSalePrice = 300;
constexpr std::string_view kSellQuestion =
    "Are you sure you want to sell your slime?\r\n        (This action cannot be undone!)";

constexpr std::array<std::string_view, 6> kMenuHint{
    "You've opened a Vazud's menu!",
    "From here you can quickly#change how your hand behaves.",
    "\"Pet\" and \"Kick\" each start a mode#of their own, in which dragging#won't move the camera.",
    "In pet mode, swipe across#a Vazud to pet it.",
    "To leave the mode,#double tap anywhere else.",
    "On Windows, the middle mouse button#always moves the camera.",
};

// Looks at all creatures, not just the one whose menu raised the hint, because the hint receives
// this as a plain function that knows only the game.
bool is_a_menu_open(const Game& game) {
  return game.world.find<Deze>([](const Deze& each) { return each.menu_open > 0; }) != nullptr;
}

}  // namespace

void Deze::run_menu() {
  if (menu_open > 0) show_hint_once(game(), Hint::creature_menu, kMenuHint, is_a_menu_open);
  menu_step();
}

std::string_view Deze::question() const { return kSellQuestion; }

std::vector<Sign> Deze::signs() const {
  std::vector<Sign> shown{{Spot::top, "Pet"}, {Spot::left, "Kick"}};
  // Creatures in the backpack count too: one in the garden and one packed away can still be sold
  // from, but the very last one gets no Sell sign, so selling cannot leave the player without any.
  const bool is_the_last =
      world().count<Deze>() == 1 && hand_of(game()).backpack().vazud_inventory.empty();
  if (!is_the_last) shown.push_back({Spot::right, "Sell"});
  shown.push_back({Spot::bottom, "Remove#Item"});
  return shown;
}

void Deze::chosen(Spot spot) {
  // Selling leaves the menu open for the question; the coins and the removal wait for `confirmed`.
  // The other signs close the menu and act at once.
  if (spot == Spot::right) return ask_to_confirm();
  close_menu();
  if (spot == Spot::bottom) {
    take_off(ItemType::hat);
    take_off(ItemType::mask);
  } else {
    // Top means pet. Only the left sign remains here, as right and bottom are handled above.
    game().presses.set_control_touch_scheme(spot == Spot::top ? HandMode::pet : HandMode::kick);
  }
}

void Deze::confirmed() {
  state().coins += kSalePrice;
  // Runs inside `run_menu`, which is why `step` checks for life straight after it.
  destroy();
}

}  // namespace radidode
