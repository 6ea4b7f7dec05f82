#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/scene.h"
#include "platform/common/memory_files.h"
#include "platform/headless/headless_host.h"
#include "playtest/layout_faults.h"

namespace radidode {

/// Something that was asked of the Driver cannot be done.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the real game, from start-up, on the headless Host.
///
/// Points are window pixels, and a line break in a text is '#'. Input reaches the game in the
/// next frame; only the calls under "Gestures and time" run frames, and none once it has ended.
class Driver {
 public:
  /// A first start, with its files in memory.
  explicit Driver(const HeadlessSettings& settings = {});
  /// On files that the caller has prepared, and keeps for as long as the Driver lives.
  explicit Driver(Files& files, const HeadlessSettings& settings = {});
  ~Driver();

  Game& game() { return *game_; }
  World& world() { return game_->world; }
  GameState& state() { return game_->state; }
  HeadlessHost& host() { return host_; }
  /// Those of a Driver that was given none.
  MemoryFiles& memory_files() { return memory_files_; }

  // Input.
  void move(Vec2 point);
  void aim(const Entity& entity) { move(window_position(entity)); }
  void aim(std::string_view class_name, int index = 0);
  void press(MouseButton button = MouseButton::left);
  void release(MouseButton button = MouseButton::left);
  /// Up is positive.
  void wheel(int notches);
  void touch(int finger, Vec2 point);
  void lift(int finger);
  void key_down(Key key);
  void key_up(Key key);
  void type(std::string_view text);
  /// As an input method shows what it puts together; an empty text ends that without typing it.
  void compose(std::string_view text);
  /// For the next question box.
  void answer(bool yes);
  void set_clock(const LocalTime& time);

  // Gestures and time. Without a point, a gesture is made where the pointer is.
  void wait(int frames);
  /// Runs frames until the condition holds, and answers whether it came to that.
  template <class Condition>
  [[nodiscard]] bool wait_until(Condition condition, int most_frames = 600) {
    for (; most_frames > 0 && !condition(); --most_frames) wait(1);
    return condition();
  }
  void tap(std::optional<Vec2> point = {});
  void double_tap(std::optional<Vec2> point = {});
  /// Presses and stays down, until `release`.
  void hold(std::optional<Vec2> point = {}, int frames = 12);
  /// Moves the pointer there in even steps, one a frame.
  void glide(Vec2 to, int frames = 10);
  /// Holds, glides and lets go.
  void drag(Vec2 from, Vec2 to, int frames = 10);
  /// Taps the last-drawn text that reads exactly so.
  void click(std::string_view text);
  void key(Key key);
  void enter(Scene scene);
  /// Closes the window, as a player would.
  void quit();
  /// Starts the game afresh on the same files and clock. Without a `quit` first, that is a crash.
  void restart();

  // The last frame.
  std::vector<ShownText> texts() const;
  /// Whether some text contains this one.
  bool shows(std::string_view text) const;
  /// The entities of exactly that class, in creation order.
  std::vector<Entity*> list(std::string_view class_name);
  Vec2 window_position(const Entity& entity);
  int draw_calls() const;
  std::string status();
  /// What of the last frame the player cannot read or reach whole (see `layout_faults`).
  std::vector<Fault> layout_faults(bool scrolls_sideways = false);
  Image screenshot() { return host_.screenshot(*game_); }
  void shot(const std::filesystem::path& file);
  bool has_ended() const { return game_->has_ended(); }

 private:
  MemoryFiles memory_files_;
  HeadlessHost host_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Game> game_;
  Vec2 pointer_{};
  long frames_ = 0;
};

}  // namespace radidode
