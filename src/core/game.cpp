/*
 * Ties the machine, the world of entities and the scenes together, and drives one frame at a time.
 * Each frame takes the input, decides whom the press belongs to, and only then runs the entities,
 * which reach the game through GameEntity. Whether a scene is 3D depends on there being a lens:
 * with one, points and reach go through the camera, and without one the view's rectangle serves
 * directly. The world_ functions at the end give scene objects the input only when it is theirs.
 */
#include "core/game.h"

#include <algorithm>
#include <string>

#include "core/convert.h"
#include "core/lens.h"
#include "core/save/save_store.h"
#include "core/stage.h"

namespace radidode {

Game::Game(Host& machine, Stage& scenes)
    : host(machine),
      stage(scenes),
      random(machine.random_seed()),
      world(*this, machine.atlas()),
      saves_(std::make_unique<SaveStore>(machine)),
      draw_list_(machine.atlas()) {
  world.start(static_cast<int>(Scene::DezeGarden));
}

// Defined here, where SaveStore is a complete type, as its unique_ptr needs that to delete it.
Game::~Game() = default;

void Game::run_frame() {
  if (has_ended()) return;
  // The order matters: the presses are routed from this frame's input, and the furniture list is
  // emptied before the entities name their zones again in their steps.
  input.advance(host.take_input());
  presses.next_frame();
  edge_furniture.next_frame();
  housekeeper_->route_press();
  draw_list_.begin_frame(host.window().size());
  world.run_frame(draw_list_);
}

void Game::suspend() {
  if (!has_ended()) housekeeper_->save_before_sleep();
}

void Game::quit() {
  world.end_game();
  world.settle();
}

// The order of the Overlay values is the stacking order, with none at the bottom, so the largest
// open one is on top.
Overlay Game::topmost_overlay() const {
  Overlay topmost = Overlay::none;
  for (const OverlayEntity& each : world.all<OverlayEntity>()) {
    if (!kPassThroughOverlays.has(each.overlay())) topmost = std::max(topmost, each.overlay());
  }
  return topmost;
}

Overlays Game::open_overlays() const {
  Overlays open;
  for (const OverlayEntity& each : world.all<OverlayEntity>()) open.add(each.overlay());
  return open;
}

Overlay Game::key_taker() const {
  Overlay taker = Overlay::none;
  for (const OverlayEntity& each : world.all<OverlayEntity>()) {
    if (kKeyTakers.has(each.overlay())) taker = std::max(taker, each.overlay());
  }
  return taker;
}

bool Game::is_open(Overlays overlays) const {
  return world.find<OverlayEntity>([overlays](const OverlayEntity& each) {
    return overlays.has(each.overlay());
  }) != nullptr;
}

void Game::close(Overlay overlay) const {
  for (OverlayEntity& each : world.all<OverlayEntity>()) {
    if (each.overlay() == overlay) each.destroy();
  }
}

void Game::attach_camera(Handle<CameraTarget> target, const Lens& lens) {
  camera_target_ = std::move(target);
  // Only the address is kept, so the lens must live for as long as it is used.
  lens_ = &lens;
}

Vec2 Game::to_view(const Vec3& point) const {
  const Lens* camera = lens();
  return camera != nullptr ? Convert_3d(point, camera->projection(), world.view.size())
                           : Vec2(point);
}

Vec2 Game::window_to_view(Vec2 pixel) const {
  // With a view 800 wide starting at x 100 and a window 1600 wide, pixel 400 becomes 300.
  return world.view.origin() + pixel * world.view.size() / state.gui_size();
}

std::chrono::minutes Game::time_away() const {
  // A clock that was set back would give a negative time, which counts as none.
  return std::max(minutes_between(state.lastLoginDate, host.now()), std::chrono::minutes{0});
}

void Game::play_sn(std::string_view name) {
  std::string file(name);
  // Names may be written with spaces, but the files have underscores: "a b" plays a_b. A sound
  // that is still playing is not started again.
  std::replace(file.begin(), file.end(), ' ', '_');
  if (!host.audio().is_playing(file)) host.audio().play_sound(file);
}

void Game::build_scene(int scene) {
  // Set before the stage spawns anything, because entities such as Viewer ask for the scene in
  // their create.
  scene_ = static_cast<Scene>(scene);
  world.view = Rect::at({}, kDesignSize);
  presses.forget();
  stage.spawn_hand(*this);
  stage.populate(*this);
}

void Game::setup_camera(DrawList& out) {
  if (const Lens* camera = lens()) out.use_camera(camera->camera());
}

// What every entity reaches through the game.
Game& GameEntity::game() const { return static_cast<Game&>(world().director()); }
GameState& GameEntity::state() const { return game().state; }
const Input& GameEntity::input() const { return game().input; }
Random& GameEntity::random() const { return game().random; }

void GameEntity::update_screen_position() {
  const Vec2 shown_at = game().to_view(position_3d());
  x_2d = shown_at.x;
  y_2d = shown_at.y;
}

bool GameEntity::inCameraView() const {
  if (const Lens* camera = game().lens()) {
    // Relative to the point looked at. It reaches 1485 away from the eye but only 540 toward it,
    // since the eye stands on the side of larger y.
    constexpr Rect kReach{-1344, -1485, 1344, 540};
    return kReach.surrounds(position() - camera->looked_at());
  }
  const Rect& view = world().view;
  // Three times the view's size, which leaves a margin of one whole view on every side.
  return Rect::around(view.centre(), view.size() * 3.0).surrounds(position());
}

const Switch& world_button(const Game& game) {
  // Static because a reference to it is returned. Callers then read an unpressed button and need
  // no check of their own.
  static constexpr Switch kIdle{};
  return game.presses.is_world() ? game.input.left() : kIdle;
}

const Switch& world_middle(const Game& game) {
  static constexpr Switch kIdle{};
  return game.presses.middle_is_worlds() ? game.input.middle() : kIdle;
}

int world_wheel(const Game& game) {
  return game.presses.wheel_is_worlds() ? game.input.wheel() : 0;
}

const Input& world_keys(const Game& game) {
  // Stands in for the real input with no key held, so key_pan gives no move while the keys belong
  // to something else.
  static const Input kIdle;
  return game.presses.keys_are_worlds() ? game.input : kIdle;
}

}  // namespace radidode
