#include "core/game.h"

#include <algorithm>
#include <string>

#include "core/camera/camera_rig.h"
#include "core/hand/hand.h"
#include "core/save/save_game.h"
#include "core/save/save_store.h"
#include "core/stage.h"
#include "core/ui/sign_menu.h"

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

Game::~Game() = default;

void Game::run_frame() {
  if (has_ended()) return;
  input.advance(host.take_input());
  presses.next_frame();
  edge_furniture.next_frame();
  if (input.left().pressed) settle_press();
  draw_list_.begin_frame(host.window().size());
  world.run_frame(draw_list_);
}

void Game::suspend() {
  if (!has_ended()) save_game(*this);
}

void Game::quit() {
  world.end_game();
  world.settle();
}

void Game::settle_press() {
  const Vec2 pointer = input.pointer();
  const SignUnder sign = SignMenu::sign_at(world, window_to_view(pointer));
  presses.settle(pointer, topmost_overlay(), sign.thing, sign.spot);
}

bool Game::is_world_at(Vec2 pixel) const {
  const bool on_sign = SignMenu::sign_at(world, window_to_view(pixel)).thing != nullptr;
  return presses.owner_at(pixel, topmost_overlay(), on_sign) == PressOwner::world;
}

Overlay Game::topmost_overlay() const {
  Overlay topmost = Overlay::none;
  for (const OverlayEntity& each : world.all<OverlayEntity>()) {
    topmost = std::max(topmost, each.overlay());
  }
  return topmost;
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

CameraTarget* Game::camera_target() const { return hand_->camera_target.get(); }

Vec2 Game::to_view(const Vec3& point) const {
  const CameraTarget* target = camera_target();
  return target != nullptr ? Convert_3d(point, target->projection(), world.view.size())
                           : Vec2(point);
}

Vec2 Game::window_to_view(Vec2 pixel) const {
  return world.view.origin() + pixel * world.view.size() / state.gui_size();
}

std::chrono::minutes Game::time_away() const {
  return std::max(minutes_between(state.lastLoginDate, host.now()), std::chrono::minutes{0});
}

void Game::play_sn(std::string_view name) {
  std::string file(name);
  std::replace(file.begin(), file.end(), ' ', '_');
  if (!host.audio().is_playing(file)) host.audio().play_sound(file);
}

void Game::build_scene(int scene) {
  scene_ = static_cast<Scene>(scene);
  world.view = Rect::at({}, kDesignSize);
  presses.forget();
  world.spawn<Hand>({});
  stage.populate(*this);
}

void Game::setup_camera(DrawList& out) {
  if (const CameraTarget* target = camera_target()) out.use_camera(target->camera());
}

}  // namespace radidode
