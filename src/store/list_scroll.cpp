#include "store/list_scroll.h"

#include "engine/input.h"
#include "store/design_pixels.h"

namespace radidode {
namespace {

constexpr double kTopStop = -64;
constexpr double kDragStripWidth = 264;
constexpr Rect kUpArrowZone{0, 0, 172, 64};
constexpr Rect kDownArrowZone{0, 480, 172, 530};
constexpr double kArrowSpeed = 5;
/// Window pixels: the least height a finger can be sure to hit.
constexpr double kFingertip = 40;

}  // namespace

Rect down_arrow_zone(const GameState& state) {
  const double short_by = kFingertip / panel_scale(state) - kDownArrowZone.height();
  if (short_by <= 0) return kDownArrowZone;
  // Grown evenly about the arrow, but not below the foot of the screen.
  Rect zone{kDownArrowZone.left, kDownArrowZone.top - short_by / 2, kDownArrowZone.right,
            kDownArrowZone.bottom + short_by / 2};
  return zone.moved({0, std::min(kDesignSize.y - zone.bottom, 0.0)});
}

void ListScroll::advance(const GameEntity& owner, double end_stop) {
  const GameState& state = owner.state();
  // Only a press that went down on the panels moves their list.
  const bool held = press_of(owner).held;
  const double dragged = meter.advance(held, state.gui_mouse_y) / panel_scale(state);
  const bool arrows_show = state.side_panel_out();
  // Presses near the panel's edge drag its list too; the panel's rows and tabs lie over the strip.
  if (arrows_show)
    claim_backdrop(owner, Rect{0, 0, kDragStripWidth, kDesignSize.y}.scaled(panel_scale(state)));
  const bool on_up_arrow = arrows_show && pointer_on_zone(owner, kUpArrowZone);
  const bool on_down_arrow = arrows_show && pointer_on_zone(owner, down_arrow_zone(state));
  if (held) {
    if (design_pointer(state).x < kDragStripWidth) scroll += dragged;
    if (on_up_arrow) scroll -= kArrowSpeed;
    if (on_down_arrow) scroll += kArrowSpeed;
  }
  scroll = std::clamp(scroll, kTopStop, end_stop);
}

}  // namespace radidode
