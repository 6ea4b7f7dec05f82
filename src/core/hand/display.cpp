#include "core/hand/display.h"

#include "core/game.h"

namespace radidode {
namespace {

/// The same in either view: both views take the window's shape, so switching views leaves the
/// window alone.
Pixels chosen_size(const GameState& state, Pixels display) {
  if (state.force_resolution != Options::kFitScreen) {
    return kResolutions.at(state.force_resolution).size;
  }
  return {static_cast<int>(std::lround(display.y * kDesignSize.x / kDesignSize.y)), display.y};
}

/// A view's shape: its width over its height.
double aspect_of(Vec2 size) { return size.x / size.y; }

Rect of_shape(const Rect& view, double aspect, bool widen) {
  const Vec2 size = view.size();
  const bool keep_height = widen == (aspect > aspect_of(size));
  return Rect::around(view.centre(),
                      keep_height ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect});
}

}  // namespace

Rect design_part(const Rect& view) {
  return of_shape(view, aspect_of(kDesignSize), /*widen=*/false);
}

Rect fitted_to_window(const Rect& view, Vec2 window) {
  constexpr double kSameShape = 1e-9;
  const double wanted = aspect_of(window);
  if (std::abs(aspect_of(view.size()) / wanted - 1) < kSameShape) return view;
  return of_shape(design_part(view), wanted, /*widen=*/true);
}

void apply_display_choice(Game& game) {
  GameState& state = game.state;
  Window& window = game.host.window();
  const Platform platform = game.host.platform();
  if (window.is_full_screen() && !platform.is_phone() && platform.system != System::tizen) {
    state.force_resolution = Options::kFitScreen;
  }
  // Only a choice made in the settings resizes. A window that the player has dragged to a size
  // keeps it, and so does one that comes back from full screen: the choice that full screen made
  // is taken as wished already.
  const Pixels size = chosen_size(state, window.display_size());
  if (std::exchange(game.wished_window_size, size) != size && !window.is_full_screen()) {
    window.resize(size);
  }
  const Rect unzoomed = Rect::at(design_part(game.world.view).origin(), kDesignSize);
  game.world.view = fitted_to_window(unzoomed, window.size());
}

void follow_window(Game& game) {
  GameState& state = game.state;
  const Pixels size = game.host.window().size();
  state.gui_width = size.x;
  state.gui_height = size.y;
  state.gui_mouse_x = game.input.pointer().x;
  state.gui_mouse_y = game.input.pointer().y;
  Rect& view = game.world.view;
  view = state.D3D_Enable ? state.gui_area() : fitted_to_window(view, size);
}

}  // namespace radidode
