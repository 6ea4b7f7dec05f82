#pragma once

#include <algorithm>

#include "core/options.h"
#include "core/progress.h"

namespace radidode {

/// The size of a 3D billboard against its 2D sprite.
inline constexpr double d3d_Scale = 0.5;

enum class HandMode { normal, selection, pet, kick };
enum class ArcadePhase { playing, over, overlay_shown };
enum class DojoChallenge { tournament, survival, quick_shots, rejects, praised, timed, hunks };

/// Starts afresh in every scene.
struct SceneState {
  bool D3D_Enable = false;  ///< The 3D view is on now.
  double garden_width = kDesignSize.x;
  double garden_height = kDesignSize.y;  ///< Of the lawn; the water lies below it.
  int myhour = 0;

  /// The window, and the pointer in it.
  double gui_width = kDesignSize.x, gui_height = kDesignSize.y;
  double gui_mouse_x = 0, gui_mouse_y = 0;
  /// The pointer's point on the ground.
  double d3d_mouse_x = 0, d3d_mouse_y = 0;
  double d3d_mouse_x_last = 0;  ///< Follows it in 3D only.
  bool doubletapped = false;    ///< Every step sees a double tap exactly once.

  bool vout = false;               ///< The store panel is out.
  bool backpack_out = false;       ///< The backpack panel is out.
  bool vsout = false;              ///< The stats panel is out.
  bool calling_all_vazud = false;  ///< The whistle has been blown.
  bool playerNameChosen = false;

  double minigame1score = 0;  ///< Of whichever arcade game is on; paid as GP when its scene ends.
  double minigametimer = 0;   ///< Frames left on that game's clock.
  ArcadePhase minigame_finished = ArcadePhase::playing;
  bool dojoWon = false;

  Vec2 gui_size() const { return {gui_width, gui_height}; }
  Rect gui_area() const { return Rect::at({}, gui_size()); }
  Vec2 gui_mouse() const { return {gui_mouse_x, gui_mouse_y}; }
  Vec2 ground_pointer() const { return {d3d_mouse_x, d3d_mouse_y}; }
  /// Window pixels per pixel of the design screen.
  double gui_scale() const { return gui_width / kDesignSize.x; }
  /// For what shrinks with the window but never grows.
  double capped_gui_scale() const { return std::min(gui_scale(), 1.0); }
  /// For a layout that must stay whole in the window: it follows the width, unless the window is
  /// lower than the design screen's shape, when it follows the height.
  double fit_scale() const { return std::min(gui_scale(), gui_height / kDesignSize.y); }
  bool side_panel_out() const { return vout || backpack_out; }
};

/// What the bulletin's boards hand to the race and the dojo. Courses and levels count from 1.
struct HandOff {
  double raceWith = 0;
  int raceCourse = 1;
  int raceLevel = 1;
  double dojoWith = 0;
  int dojoLevel = 1;
  DojoChallenge dojoChallenge = DojoChallenge::tournament;

  int dojo_badge() const { return static_cast<int>(dojoChallenge) * kLevels + dojoLevel - 1; }
};

/// Options and progress are read from their files at every scene entry.
struct GameState : Options, Progress, SceneState, HandOff {
  double game_shader_tick = 0;  ///< Frames since the game started.
};

}  // namespace radidode
