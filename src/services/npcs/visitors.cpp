#include "services/npcs/visitors.h"

#include "core/game.h"

namespace radidode {

void summon_visitors(Game& game) { game.state.calling_all_vazud = true; }

}  // namespace radidode
