/*
 * Holds one fixed table of scene traits, looked up by enumerator in `traits_of` and by name in
 * `scene_named`. An entry's position is its enumerator's value, so the entries must stay in the
 * order of `Scene`.
 */
#include "core/scene.h"

#include <array>

namespace radidode {
namespace {

// `room4` has to stay the last enumerator, or the count falls short: its value is 25, for 26
// scenes.
constexpr std::size_t kSceneCount = static_cast<std::size_t>(Scene::room4) + 1;

// clang-format off
constexpr std::array<SceneTraits, kSceneCount> kScenes{{
    {.name = "DezeGarden", .kind = SceneKind::garden, .size = {1920, 1080}, .has_3d = true,
     .music = "garden_morning", .other_music = "garden_evening"},
    {.name = "MiniGame1", .kind = SceneKind::arcade, .has_3d = true, .pans_by_keys = false,
     .arena = {0, 0, kDesignSize.x, kDesignSize.y}, .music = "arcade_bounce"},
    {.name = "MiniGame2", .kind = SceneKind::arcade, .pans_by_keys = false, .music = "arcade_skies"},
    {.name = "MiniGame3", .kind = SceneKind::arcade, .pans_by_keys = false, .music = "arcade_dash"},
    {.name = "MiniGame4", .kind = SceneKind::arcade, .music = "arcade_bounce"},
    {.name = "RaceRoom", .kind = SceneKind::contest, .size = {6840, 4104}, .has_3d = true,
     .pans_by_keys = false, .music = "contest"},
    // The ring is as wide as the scene is deep.
    {.name = "rm_Dojo", .kind = SceneKind::contest, .has_3d = true,
     .arena = {(kDesignSize.x - kDesignSize.y) / 2, 0, (kDesignSize.x + kDesignSize.y) / 2,
               kDesignSize.y},
     .music = "contest"},
    {"MainMenu"}, {"RaceMenu"}, {"GameMenu"},
    {.name = "ShaderTest", .has_3d = true},
    {"Race_B_1"}, {"Race_B_2"}, {"Race_B_3"}, {"Race_B_4"},
    {"Race_M_1"}, {"Race_M_2"}, {"Race_M_3"}, {"Race_M_4"},
    {"Race_A_1"}, {"Race_A_2"}, {"Race_A_3"}, {"Race_A_4"},
    {"room1"}, {"room2"}, {"room4"},
}};
// clang-format on

}  // namespace

// The table lasts for the whole run, so the reference stays valid; a value beyond the table makes
// `at` throw `std::out_of_range`.
const SceneTraits& traits_of(Scene scene) { return kScenes.at(static_cast<std::size_t>(scene)); }

// Names match exactly, case included: `MiniGame2` is found at index 2 and becomes
// `Scene::MiniGame2`.
std::optional<Scene> scene_named(std::string_view name) {
  for (std::size_t i = 0; i < kScenes.size(); ++i) {
    if (kScenes[i].name == name) return static_cast<Scene>(i);
  }
  return std::nullopt;
}

}  // namespace radidode
