#pragma once

namespace radidode {

class Game;

/// Explains whichever panel is out for the first time.
void explain_open_panels(Game& game);

}  // namespace radidode
