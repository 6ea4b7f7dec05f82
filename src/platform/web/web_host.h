#pragma once

#include <optional>

#include "engine/host.h"
#include "platform/common/assets.h"
#include "platform/common/frame_pacer.h"
#include "platform/gl/renderer.h"
#include "platform/web/input_listener.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_files.h"
#include "platform/web/web_window.h"

namespace radidode::web {

/// A page in a browser. The page has downloaded the assets before the program starts, and is told
/// when the game appears, ends or fails.
class WebHost final : public Host {
 public:
  /// `title` keeps the player's files apart from others on the same site. Throws PlatformError.
  explicit WebHost(const std::string& title);

  /// Returns at once. The browser runs the frames, so this and the program must outlive `main`.
  void start(Program& program);

  Platform platform() const override { return platform_; }
  DateTime now() const override;
  std::uint64_t random_seed() override;
  const Atlas& atlas() const override { return assets_.atlas; }
  std::vector<InputEvent> take_input() override { return input_.take(); }

  Files& files() override { return files_; }
  Audio& audio() override { return audio_; }
  Window& window() override { return window_; }

 private:
  void follow_page();
  /// Answers whether there is more to come.
  bool refresh(FramePacer::Time now);
  void run_frame(bool shown);
  void end_program();

  Platform platform_;
  Assets assets_;
  InputListener input_;
  WebWindow window_{input_};
  std::optional<gl::Renderer> renderer_;  ///< Empty while the browser has taken the context away.
  WebAudio audio_;
  WebFiles files_;
  std::optional<FramePacer> pacer_;  ///< From the first refresh.
  Program* program_ = nullptr;
};

void report_fatal_error(const char* text);

}  // namespace radidode::web
