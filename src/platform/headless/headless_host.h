#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/host.h"
#include "platform/common/assets.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/recorded_audio.h"
#include "platform/headless/target_history.h"

namespace radidode {

struct HeadlessSettings {
  std::uint64_t seed = 1;
  LocalTime clock{.year = 2027, .month = 3, .day = 9, .hour = 10};
  Platform platform;
  Pixels display{960, 540};
};

/// A machine that exists only in memory and does the same on every run. It starts OpenGL only for
/// a screenshot.
class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(Files& files, const HeadlessSettings& settings = {},
                        const Assets& assets = Assets::installed());
  ~HeadlessHost() override;

  /// Runs one frame and moves the clock on by its length.
  void run_frame(Program& program);
  /// The program's last frame, through the real renderer. Throws PlatformError without OpenGL.
  Image screenshot(const Program& program);

  void send(InputEvent event);
  void set_clock(DateTime time);

  Platform platform() const override { return platform_; }
  DateTime now() const override;
  std::uint64_t random_seed() override { return next_seed_++; }
  const Atlas& atlas() const override { return assets_.atlas; }
  std::vector<InputEvent> take_input() override { return std::exchange(input_, {}); }

  Files& files() override { return files_; }
  RecordedAudio& audio() override { return audio_; }
  HeadlessWindow& window() override { return window_; }

 private:
  struct Graphics;

  const Assets& assets_;
  Files& files_;
  Platform platform_;
  std::uint64_t next_seed_;
  DateTime clock_set_to_;
  long frames_since_clock_set_ = 0;
  std::vector<InputEvent> input_;
  RecordedAudio audio_;
  HeadlessWindow window_;
  TargetHistory earlier_frames_;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace radidode
