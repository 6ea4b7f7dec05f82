#pragma once

#include <string_view>

#include "engine/draw_list.h"

namespace radidode {

class Game;
class GameEntity;

// Both boxes are centred 64 of their own pixels below the point, in the caller's flat space.

/// The small hint box.
void draw_message(const Game& game, DrawList& out, Vec2 at, std::string_view text);

/// The large speech box. In a browser its size is fixed, whatever the text.
void draw_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text);

/// The speech box for a crowded page: it hugs its text on every platform.
void draw_snug_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text);

/// Darkens the whole window beneath an overlay, which holds back every press there.
void dim_screen(const GameEntity& overlay, DrawList& out);

}  // namespace radidode
