#pragma once

#include <chrono>

#include "engine/host.h"

namespace radidode {

/// Says how many frames to run so that the game keeps its rate, however often it is asked.
class FramePacer {
 public:
  /// A reading of any steady clock.
  using Time = std::chrono::duration<double>;

  static constexpr Time kFrame{1.0 / kFramesPerSecond};
  /// Time lost beyond this many frames stays lost.
  static constexpr int kMostFramesAtOnce = 5;

  explicit FramePacer(Time start) : next_frame_(start) {}

  /// The frames that are due, which count as run from here on.
  int take_due_frames(Time now);
  Time next_frame() const { return next_frame_; }

 private:
  Time next_frame_;
};

}  // namespace radidode
