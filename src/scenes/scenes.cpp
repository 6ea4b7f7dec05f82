#include "scenes/scenes.h"

#include "core/game.h"
#include "scenes/race_scene.h"
#include "scenes/shader_test_scene.h"

namespace radidode {

void Scenes::populate(Game& game) {
  switch (game.scene()) {
    case Scene::DezeGarden:
      return;

    case Scene::MiniGame1:
      return;

    case Scene::MiniGame2:
      return;

    case Scene::MiniGame3:
      return;

    case Scene::MiniGame4:
      return;

    case Scene::RaceRoom:
      return populate_race(game);

    case Scene::rm_Dojo:
      return;

    case Scene::MainMenu:
      return;

    case Scene::RaceMenu:
    case Scene::GameMenu:
      return;

    case Scene::ShaderTest:
      return populate_shader_test(game.world);

    default:
      return game.go_to(Scene::DezeGarden);
  }
}

void Scenes::open(Game& /*game*/, Overlay /*overlay*/) {}

Handle<Entity> Scenes::create_backdrop(Game& /*game*/) { return {}; }

}  // namespace radidode
