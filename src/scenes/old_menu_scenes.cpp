/*
 * Fills a world with one of two menus; which one is the caller's choice, and nothing already there
 * is cleared.
 */
#include "scenes/old_menu_scenes.h"

#include "engine/world.h"
#include "minigames/old_menus/game_menu.h"
#include "minigames/old_menus/race_menu.h"
#include "minigames/race/race_button.h"

namespace radidode {

void populate_race_menu(World& world) { world.spawn<Race_Controller>({}); }

void populate_game_menu(World& world) {
  world.spawn<GameRoomBG>({});
  world.spawn<MiniGame3_Select>({});
}

}  // namespace radidode
