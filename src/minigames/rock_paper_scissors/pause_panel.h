#pragma once

#include <optional>

#include "core/game_entity.h"

namespace radidode {

enum class PauseCommand { toggle, retry, leave };

/// Each of the panel's lines answers across the whole width of the window.
std::optional<PauseCommand> pause_command_under_pointer(const GameEntity& caller);

void draw_pause_panel(const GameEntity& caller, DrawList& out);

}  // namespace radidode
