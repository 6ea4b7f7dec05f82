/*
 * Keeps the window and the game's record of it in step: `apply_display_choice` pushes the player's
 * choice out to the window, and `follow_window` reads back the size and pointer that the window
 * really has.
 */
#include "core/hand/display.h"

#include "core/game.h"

namespace radidode {
namespace {

// Fitting takes the whole display in 3D, but in 2D its full height and a width in the design
// screen's shape.
Pixels chosen_size(const GameState& state, Pixels display) {
  if (state.force_resolution != Options::kFitScreen) {
    return kResolutions.at(state.force_resolution).size;
  }
  if (state.D3D_Enable) return display;
  return {static_cast<int>(std::lround(display.y * kDesignSize.x / kDesignSize.y)), display.y};
}

}  // namespace

void apply_display_choice(Game& game) {
  GameState& state = game.state;
  Window& window = game.host.window();
  const Platform platform = game.host.platform();
  if (window.is_full_screen() && !platform.is_phone() && platform.system != System::tizen) {
    state.force_resolution = Options::kFitScreen;
  }
  // Only a new choice resizes: a window that the player has dragged to a size keeps it.
  const Pixels size = chosen_size(state, window.display_size());
  // The full-screen test comes first, so a size worked out in full screen is not recorded and can
  // still resize the window later.
  if (!window.is_full_screen() && std::exchange(game.wished_window_size, size) != size) {
    window.resize(size);
  }
  game.world.view = Rect::at(game.world.view.origin(), kDesignSize);
}

void follow_window(Game& game) {
  GameState& state = game.state;
  const Pixels size = game.host.window().size();
  state.gui_width = size.x;
  state.gui_height = size.y;
  state.gui_mouse_x = game.input.pointer().x;
  state.gui_mouse_y = game.input.pointer().y;
  if (state.D3D_Enable) game.world.view = state.gui_area();
}

}  // namespace radidode
