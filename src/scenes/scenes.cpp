/*
 * Decides what each scene is made of. populate spawns the content that spawn_content picks for the
 * current scene, then opens the pause overlay if the scene is a minigame. The hand and the
 * backdrop are spawned by calls of their own.
 */
#include "scenes/scenes.h"

#include "art/dojo.h"
#include "art/race.h"
#include "art/rock_paper_scissors.h"
#include "art/scenery.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "garden/scenery/backdrop.h"
#include "minigames/frame/game_over.h"
#include "minigames/frame/start_overlay.h"
#include "scenes/dojo_scene.h"
#include "scenes/fly_scene.h"
#include "scenes/garden_scene.h"
#include "scenes/old_menu_scenes.h"
#include "scenes/race_scene.h"
#include "scenes/rock_paper_scissors_scene.h"
#include "scenes/shader_test_scene.h"
#include "scenes/slice_scene.h"
#include "scenes/slide_scene.h"
#include "services/menus/main_menu.h"
#include "services/menus/old_title.h"

namespace radidode {
namespace {

void spawn_content(Game& game) {
  switch (game.scene()) {
    case Scene::DezeGarden:
      return populate_garden(game);

    // Scene numbers and class prefixes do not line up: the controller spawned here is
    // MiniGame3_Controller, while Scene::MiniGame3 is the slicing game.
    case Scene::MiniGame1:
      return populate_rock_paper_scissors(game.world);

    case Scene::MiniGame2:
      return populate_fly(game.world);

    case Scene::MiniGame3:
      return populate_slice(game.world);

    case Scene::MiniGame4:
      return populate_slide(game.world);

    case Scene::RaceRoom:
      return populate_race(game);

    case Scene::rm_Dojo:
      return populate_dojo(game);

    case Scene::MainMenu:
      game.world.spawn<Main_Menu>({});
      return;

    case Scene::RaceMenu:
      return populate_race_menu(game.world);

    case Scene::GameMenu:
      return populate_game_menu(game.world);

    case Scene::ShaderTest:
      return populate_shader_test(game.world);

    // A scene with no case above leads to the garden instead of staying empty.
    default:
      return game.go_to(Scene::DezeGarden);
  }
}

}  // namespace

void Scenes::spawn_hand(Game& game) { game.world.spawn<Hand>({}); }

void Scenes::populate(Game& game) {
  spawn_content(game);
  if (game.traits().is_minigame()) open(game, Overlay::pause);
}

// Only these three overlays are spawned here; another value does nothing. The bulletin, for one,
// is spawned by open_bulletin.
void Scenes::open(Game& game, Overlay overlay) {
  // Not to be confused with Main_Menu, the class that fills Scene::MainMenu.
  if (overlay == Overlay::main_menu) game.world.spawn<MainMenu>({});
  if (overlay == Overlay::pause) game.world.spawn<Minigame_Controller>({});
  if (overlay == Overlay::game_over) game.world.spawn<Minigame_finished>({});
}

Handle<Entity> Scenes::create_backdrop(Game& game) {
  // The sample lawn paints its own sky and ground, so this scene gets an empty handle, which the
  // caller must allow for.
  if (game.scene() == Scene::ShaderTest) return {};
  if (game.scene() == Scene::MiniGame1) {
    return game.world.spawn<BACKGROUND>({}, spr_booth_floor, kDesignSize);
  }
  if (game.scene() == Scene::RaceRoom) {
    // The field takes its size from the scene's traits, where the other backdrops use the design
    // size.
    return game.world.spawn<BACKGROUND>({}, spr_race_field, game.traits().size);
  }
  if (game.scene() == Scene::rm_Dojo) {
    return game.world.spawn<BACKGROUND>({}, spr_dojo_yard, kDesignSize);
  }
  return game.world.spawn<BACKGROUND>({}, spr_lawn, kDesignSize);
}

}  // namespace radidode
