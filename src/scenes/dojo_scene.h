#pragma once

namespace radidode {

class Game;

/// The ring in its courtyard, and the match that the dojo board chose.
void populate_dojo(Game& game);

}  // namespace radidode
