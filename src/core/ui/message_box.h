#pragma once

#include <string_view>

#include "core/ui/keep_inside.h"
#include "engine/draw_list.h"

namespace radidode {

class Game;
class GameEntity;

// Both boxes are centred 64 of their own pixels below the point, in the caller's flat space, and
// moved inward where that would leave the window.

/// The small hint box.
void draw_message(const Game& game, DrawList& out, Vec2 at, std::string_view text,
                  Clearance clearance = Clearance::window);
/// Where the small hint box stands before it is moved inward.
Rect message_box(const Game& game, const DrawList& out, Vec2 at, std::string_view text);
/// The small hint box where its caller has made room for it, which moves it no further.
void draw_message_in(const Game& game, DrawList& out, const Rect& box, std::string_view text);

/// The large speech box, which it answers. In a browser its size is fixed, whatever the text. A
/// sliding page is kept inside where it comes to rest, and moved from there by `slide`.
Rect draw_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text,
                   Vec2 slide = {});

/// The speech box for a crowded page: it hugs its text on every platform.
void draw_snug_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text);

/// Darkens the whole window beneath an overlay, which holds back every press there unless it
/// is one that lets presses pass.
void dim_screen(const GameEntity& overlay, DrawList& out);

}  // namespace radidode
