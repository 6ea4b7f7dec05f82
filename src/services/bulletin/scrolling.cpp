/*
 * Turns pointer drags into a clamped scroll offset, and lays out a row of buttons shifted by it.
 * The row looks for taps first and moves the offset afterwards, so a frame's drag shows in the
 * next frame.
 */
#include "services/bulletin/scrolling.h"

#include "core/ui/button.h"

namespace radidode {

void DragScroll::follow(const Panel& panel, double along, double least, double most) {
  const bool held = press_of(panel.bulletin).held;
  scroll = std::clamp(scroll + press.advance(held, along), least, most);
}

std::optional<std::size_t> ScrollingRow::run(Panel& panel, const Contents& contents) {
  constexpr double kSlack = 64;
  constexpr double kHintDrop = 112;
  const Vec2 window = panel.state.gui_size();
  const Vec2 button = kButtonSize * panel.scale;
  const double pitch = 2 * button.x / 1.5;
  const double row_y = window.y / 6 + button.y;

  panel.say(contents.question);
  panel.say_at({window.x / 2, row_y + kHintDrop * panel.scale}, "(Scroll for more!)");

  std::optional<std::size_t> tapped;
  for (std::size_t i = 0; i < contents.count; ++i) {
    const Vec2 centre{static_cast<double>(i + 1) * pitch - drag_.scroll, row_y};
    // Skips a button whose centre lies more than a button's width outside the window; it can be
    // neither tapped nor decorated.
    if (centre.x < -button.x || centre.x > window.x + button.x) continue;
    if (panel.button_at(centre, look_up(contents.labels, i, "")) && drag_.press.is_short()) {
      tapped = i;
    }
    if (contents.decorate) contents.decorate(i, centre);
  }
  // Comes after the loop, because `is_short` has to be asked before `advance` takes in this
  // frame's pointer.
  drag_.follow(panel, panel.state.gui_mouse_x, -kSlack * panel.scale,
               static_cast<double>(contents.reach) * pitch);
  return tapped;
}

}  // namespace radidode
