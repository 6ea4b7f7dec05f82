#pragma once

#include <chrono>
#include <string_view>

#include "core/edge_furniture.h"
#include "core/game_state.h"
#include "core/overlay.h"
#include "core/press_router.h"
#include "engine/draw_list.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/world.h"

namespace radidode {

class CameraTarget;
class Lens;
class SaveStore;
class Stage;

/// What the game asks of the `Hand`, which keeps house in every scene.
class Housekeeper {
 public:
  /// First thing in every frame: gives a press that has just gone down its owner, and takes a
  /// press of the world from it when an overlay has come over it.
  virtual void route_press() = 0;
  /// Saves what the scene can change, before the program is put to sleep.
  virtual void save_before_sleep() = 0;

 protected:
  ~Housekeeper() = default;
};

/// One run of the game. It is in the garden, with the menu up, once it is constructed.
/// The left button as the world sees it: idle unless the press is the world's.
const Switch& world_button(const Game& game);
/// The middle button as the world sees it: idle unless its press is the world's.
const Switch& world_middle(const Game& game);
/// The wheel's notches that the world takes; up is positive.
int world_wheel(const Game& game);
/// The keys as the world sees them: none while an overlay takes them.
const Input& world_keys(const Game& game);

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

  /// The scene's `Hand`, as the game knows it; `hand_of` gives the whole of it.
  Housekeeper& housekeeper() const { return *housekeeper_; }
  SaveStore& saves() const { return *saves_; }

  bool is_open(Overlays overlays) const;
  Overlays open_overlays() const;
  /// The highest overlay open that holds back the scene beneath it.
  Overlay topmost_overlay() const;
  /// The highest overlay open that takes the keys, if any.
  Overlay key_taker() const;
  void close(Overlay overlay) const;

  /// Null in 2D.
  CameraTarget* camera_target() const { return camera_target_.get(); }
  const Lens* lens() const { return camera_target_ ? lens_ : nullptr; }
  /// The camera rig makes itself known as it comes.
  void attach_camera(Handle<CameraTarget> target, const Lens& lens);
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

  std::unique_ptr<SaveStore> saves_;
  DrawList draw_list_;
  Scene scene_ = Scene::DezeGarden;
  Housekeeper* housekeeper_ = nullptr;
  Handle<CameraTarget> camera_target_;
  const Lens* lens_ = nullptr;
};

}  // namespace radidode
