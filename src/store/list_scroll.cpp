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

}  // namespace

void ListScroll::advance(const GameEntity& owner, double end_stop) {
  const GameState& state = owner.state();
  const bool held = owner.input().left().held;
  const double dragged = meter.advance(held, state.gui_mouse_y) / panel_scale(state);
  if (held) {
    if (design_pointer(state).x < kDragStripWidth) scroll += dragged;
    if (pointer_on_zone(owner, kUpArrowZone)) scroll -= kArrowSpeed;
    if (pointer_on_zone(owner, kDownArrowZone)) scroll += kArrowSpeed;
  }
  scroll = std::clamp(scroll, kTopStop, end_stop);
}

}  // namespace radidode
