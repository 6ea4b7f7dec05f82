#include "minigames/frame/start_overlay.h"

#include "core/game.h"
#include "core/ui/style.h"
#include "minigames/frame/help_texts.h"
#include "minigames/frame/highscore_table.h"
#include "minigames/frame/start_listener.h"

namespace radidode {

void Minigame_Controller::timer_fired(TimerId timer) {
  FrameOverlay::timer_fired(timer);
  tutorial_use = random().pick(tutorial_text());
}

void Minigame_Controller::draw_gui(DrawList& out) {
  if (game().is_open(Overlay::tutorial)) return;
  const Scene scene = game().scene();
  draw_backdrop(out, game_name(scene), state().fit_scale());

  if (std::exchange(menu, Page::main) == Page::help_requested) {
    world().spawn<ShowTutorial>({}, help_pages(scene));
  } else {
    if (row_clicked(out, 0, "Start Game!")) start_game();
    if (row_clicked(out, 1, "Help!")) {
      menu = Page::help_requested;
      return;
    }
    if (game().traits().kind != SceneKind::contest) draw_highscore_table(game(), out, tip_top(out));
    if (row_clicked(out, 2, "Back")) game().go_to(Scene::DezeGarden);
  }
  draw_tip(out);
}

void Minigame_Controller::start_game() {
  destroy();
  if (game().is_open(Overlay::game_over)) return;  // A finished game is not taken up again.
  world().unfreeze_all();
  for (StartListener& listener : world().all<StartListener>()) listener.start_pressed();
}

TextStyle Minigame_Controller::tip_style(double swell) const {
  const double fit = state().fit_scale();
  return {.font = font_timers,
          .scale = swell * fit,
          .paint = kCyan,
          .halign = HAlign::right,
          .valign = VAlign::bottom,
          .wrap_width = state().gui_width - kTipMargin.y * fit,
          .shadow = TextShadow{}};
}

Vec2 Minigame_Controller::tip_corner() const {
  return state().gui_size() - kTipMargin * state().fit_scale() - 2.0;
}

double Minigame_Controller::tip_top(const DrawList& out) const {
  constexpr double kGap = 8;
  // As tall as the tip grows, and one line before a tip is chosen, so the table keeps its size.
  const std::string_view tip = tutorial_use.empty() ? "Tip" : tutorial_use;
  return tip_corner().y - out.measure(tip, tip_style(kSwellPulse.high)).y -
         kGap * state().fit_scale();
}

void Minigame_Controller::draw_tip(DrawList& out) const {
  out.text(tutorial_use, tip_corner(), tip_style(swell()));
}

}  // namespace radidode
