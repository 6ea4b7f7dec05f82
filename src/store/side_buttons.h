#pragma once

#include <optional>

#include "core/game_entity.h"

namespace radidode {

enum class SideButton { store, backpack, whistle };

std::optional<SideButton> side_button_under_pointer(const GameEntity& owner);
/// So that the signs over the garden keep off them.
void name_side_buttons(const GameEntity& owner);

// Both draw in design pixels.
void draw_side_buttons(const GameEntity& owner, DrawList& out);
/// Says what the hand is set to do, unless it is the usual.
void draw_hand_mode(DrawList& out, HandMode mode);

}  // namespace radidode
