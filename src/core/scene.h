#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace radidode {

// clang-format off
enum class Scene {
  DezeGarden,
  MiniGame1, MiniGame2, MiniGame3, MiniGame4, RaceRoom, rm_Dojo,
  MainMenu, RaceMenu, GameMenu, ShaderTest,
  // Named by the old menus; they lead straight back to the garden.
  Race_B_1, Race_B_2, Race_B_3, Race_B_4, Race_M_1, Race_M_2, Race_M_3, Race_M_4,
  Race_A_1, Race_A_2, Race_A_3, Race_A_4, room1, room2, room4,
};
// clang-format on

/// The screen that all layouts are designed for; also a plot of the garden.
inline constexpr Vec2 kDesignSize{960, 540};

enum class SceneKind { garden, arcade, contest, other };

struct SceneTraits {
  std::string_view name;
  SceneKind kind = SceneKind::other;
  Vec2 size = kDesignSize;
  bool has_3d = false;
  bool pans_by_keys = true;
  /// Empty, or the floor that the 3D camera keeps looking at, where the left button plays
  /// rather than pans: there may be no keys to bring the arena back.
  Rect arena{};

  bool is_arena() const { return arena.width() > 0; }
  std::string_view music;
  std::string_view other_music;  ///< If there is one, each entry draws between the two.

  bool is_minigame() const { return kind == SceneKind::arcade || kind == SceneKind::contest; }
};

const SceneTraits& traits_of(Scene scene);
std::optional<Scene> scene_named(std::string_view name);

}  // namespace radidode
