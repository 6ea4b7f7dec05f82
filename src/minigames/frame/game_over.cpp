#include "minigames/frame/game_over.h"

#include <algorithm>

#include "core/game.h"
#include "minigames/frame/highscore_table.h"

namespace radidode {

void Minigame_finished::draw_gui(DrawList& out) {
  // Shrinks with a short window too, to stay above the column of buttons.
  draw_backdrop(out, "Game over!", std::min(1.0, state().fit_scale()));
  // The start overlay is drawn later, so it still counts as open in the frame in which it closes.
  const bool on_top = !game().is_open(Overlay::pause);
  if (row_clicked(out, 0, "Reset Game") && on_top) game().go_to(game().scene());
  if (row_clicked(out, 2, "Back") && on_top) game().go_to(Scene::DezeGarden);
  constexpr double kMargin = 32;
  draw_highscore_table(game(), out, state().gui_height - kMargin);
}

}  // namespace radidode
