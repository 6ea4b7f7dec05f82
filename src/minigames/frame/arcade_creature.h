#pragma once

#include "core/vazud_record.h"

namespace radidode {

class Game;

/// The garden's selected creature, or a wingless stand-in when there is none.
VazudRecord arcade_creature(const Game& game);

}  // namespace radidode
