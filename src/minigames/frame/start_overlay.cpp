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
  if (game().is_open(Overlay::tutorial)) return;  // The help pages stand in its place.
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

Vec2 Minigame_Controller::tip_corner(const DrawList& out) const {
  constexpr double kGap = 4;
  Vec2 corner = state().gui_size() - kTipMargin * state().fit_scale() - 2.0;
  // It rises above the buttons at the window's edge that it would hide, such as the race's boost,
  // and leaves the bars beneath it clear. It is measured at its largest, so it stays put as it
  // swells.
  const Vec2 size = out.measure(shown_tip(), tip_style(kSwellPulse.high));
  for (const Rect& zone : game().edge_furniture.zones()) {
    if (zone.overlaps(Rect::spanning(corner - size, corner))) {
      corner.y = std::min(corner.y, zone.top - kGap);
    }
  }
  return corner;
}

std::string_view Minigame_Controller::shown_tip() const {
  // One line before a tip is chosen, so the table keeps its size.
  return tutorial_use.empty() ? "Tip" : tutorial_use;
}

double Minigame_Controller::tip_top(const DrawList& out) const {
  constexpr double kGap = 8;
  // As tall as the tip grows.
  return tip_corner(out).y - out.measure(shown_tip(), tip_style(kSwellPulse.high)).y -
         kGap * state().fit_scale();
}

void Minigame_Controller::draw_tip(DrawList& out) const {
  out.text(tutorial_use, tip_corner(out), tip_style(swell()));
}

}  // namespace radidode
