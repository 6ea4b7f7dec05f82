#pragma once

namespace radidode {

class Game;

/// The whistle's call: sets `calling_all_vazud` and brings each visitor who is not in the garden
/// to a random point of it.
void summon_visitors(Game& game);

}  // namespace radidode
