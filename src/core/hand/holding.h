#pragma once

#include "core/holdable.h"

namespace radidode {

/// Whether the hand is free to pick up a thing of this kind.
bool check_for_hold(const Game& game, HoldCategory category);

}  // namespace radidode
