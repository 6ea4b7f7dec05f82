#pragma once

#include <memory>
#include <string>

#include "engine/host.h"
#include "platform/common/assets.h"
#include "platform/gl/renderer.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/mixer.h"

namespace radidode::sdl {

/// A real window, real speakers, the real clock and the player's own folder.
class DesktopHost final : public Host {
 public:
  /// `title` also names the folder of the player's files, which one host at a time may keep.
  /// Throws PlatformError, also when another has them.
  /// The player cannot make the window smaller than `smallest_window`.
  DesktopHost(const Assets& assets, const std::string& title, Pixels window_size,
              Pixels smallest_window);

  /// Runs the program until it ends. If drawing fails, ends it and then throws PlatformError.
  void run(Program& program);

  Platform platform() const override { return {.system = System::gnu_linux}; }
  DateTime now() const override;
  std::uint64_t random_seed() override;
  const Atlas& atlas() const override { return assets_.atlas; }
  std::vector<InputEvent> take_input() override { return input_.take(); }

  Files& files() override { return *files_; }
  Audio& audio() override { return mixer_; }
  Window& window() override { return window_; }

 private:
  void loop(Program& program);
  void poll_events(Program& program);
  void run_frame(Program& program, bool shown);
  /// Lets an input method work only while the game takes text, and shows its choices there.
  void follow_typing(const Picture& picture);

  const Assets& assets_;
  DesktopWindow window_;
  gl::Renderer renderer_;
  Mixer mixer_;
  EventTranslator input_;
  std::unique_ptr<Files> files_;
  std::optional<Rect> typing_at_;
};

}  // namespace radidode::sdl
