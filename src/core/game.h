#pragma once

#include <chrono>
#include <string_view>

#include "core/game_state.h"
#include "core/overlay.h"
#include "core/ui/keep_inside.h"
#include "core/ui/press_router.h"
#include "engine/draw_list.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/world.h"

namespace radidode {

class CameraTarget;
class SaveStore;
class Stage;

/// One run of the game. It is in the garden, with the menu up, once it is constructed.
class Game final : public Program, public Director {
 public:
  Game(Host& machine, Stage& scenes);
  ~Game() override;

  Host& host;
  Stage& stage;
  GameState state;
  Random random;
  Input input;
  World world;
  PressRouter presses;
  EdgeFurniture edge_furniture;
  Pixels wished_window_size{};  ///< The last that was asked of the window.

  void run_frame() override;
  const Picture& picture() const override { return draw_list_.picture(); }
  void suspend() override;
  void quit() override;
  bool has_ended() const override { return world.has_ended(); }

  Scene scene() const { return scene_; }
  const SceneTraits& traits() const { return traits_of(scene_); }
  bool in_garden() const { return scene_ == Scene::DezeGarden; }
  /// At the end of the frame. Going to the current scene restarts it.
  void go_to(Scene scene) { world.switch_scene(static_cast<int>(scene)); }

  Hand& hand() const { return *hand_; }
  SaveStore& saves() const { return *saves_; }

  bool is_open(Overlays overlays) const;
  void close(Overlay overlay) const;
  /// Whether a press at that point of the window would be the scene's own, as the player sees it.
  bool is_world_at(Vec2 pixel) const;

  /// Null in 2D.
  CameraTarget* camera_target() const;
  /// In 2D the view's coordinates are the scene's; in 3D they are window pixels.
  Vec2 to_view(const Vec3& point) const;
  Vec2 window_to_view(Vec2 pixel) const;
  Vec2 view_pointer() const { return window_to_view(input.pointer()); }

  /// Anywhere on the first lawn.
  Vec2 random_lawn_point() { return random.point_in(Rect::at({}, kDesignSize)); }
  /// Since the garden was last saved; none if the clock has been set back.
  std::chrono::minutes time_away() const;

  /// Starts a sound unless it is playing, so an action may ask in every frame.
  void play_sn(std::string_view name);

  void build_scene(int scene) override;
  void setup_camera(DrawList& out) override;

 private:
  friend class Hand;  // Makes itself known before it builds the rest of the scene.

  /// Gives a press that has just gone down its owner.
  void settle_press();
  Overlay topmost_overlay() const;

  std::unique_ptr<SaveStore> saves_;
  DrawList draw_list_;
  Scene scene_ = Scene::DezeGarden;
  Hand* hand_ = nullptr;
};

}  // namespace radidode
