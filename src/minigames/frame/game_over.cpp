#include "minigames/frame/game_over.h"

#include "core/game.h"
#include "minigames/frame/highscore_table.h"

namespace radidode {

void Minigame_finished::draw_gui(DrawList& out) {
  draw_backdrop(out, "Game over!", state().capped_gui_scale());
  // The start overlay is drawn later, so it still counts as open in the frame in which it closes.
  const bool on_top = !game().is_open(Overlay::pause);
  if (row_clicked(out, 0, "Reset Game") && on_top) game().go_to(game().scene());
  if (row_clicked(out, 2, "Back") && on_top) game().go_to(Scene::DezeGarden);
  draw_highscore_table(game(), out);
}

}  // namespace radidode
