#pragma once

namespace radidode {

class DrawList;
class Game;

/// The current scene's eight best scores, in the right half of the window and above `bottom`.
void draw_highscore_table(Game& game, DrawList& out, double bottom);

}  // namespace radidode
