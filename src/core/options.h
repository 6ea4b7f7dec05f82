#pragma once

#include <array>

namespace radidode {

/// The explanations that are shown once.
// clang-format off
enum class Hint {
  store, backpack, minigames, garden_upgrade, bulletin, creature_menu, stats_panel,
  small_screen, phone_3d,
};
// clang-format on

/// What `options.ini` holds.
struct Options {
  static constexpr int kFitScreen = 0;
  static constexpr int kLastResolution = 6;
  static constexpr int kFullVolume = 4;

  bool use_3d = true;  ///< The player's choice; `D3D_Enable` is what is on now.
  int force_resolution = kFitScreen;
  int force_volume = 3;
  bool show_particles = false;
  bool allow_push = true;
  int window_x = 0;
  int window_y = 0;

  double calg_x = 0;  ///< Where the bulletin's calendar was left; 0 before it has a place.
  double calg_y = 0;

  bool intro_shown = false;
  std::array<bool, 9> tutorial_shown{};

  bool& shown(Hint hint) { return tutorial_shown.at(static_cast<std::size_t>(hint)); }
  double master_gain() const { return 1.0 * force_volume / kFullVolume; }
};

}  // namespace radidode
