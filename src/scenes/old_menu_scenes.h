#pragma once

namespace radidode {

class World;

// Nothing in the game leads to these two.
void populate_race_menu(World& world);
void populate_game_menu(World& world);

}  // namespace radidode
