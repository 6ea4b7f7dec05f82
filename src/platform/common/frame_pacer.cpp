#include "platform/common/frame_pacer.h"

#include <algorithm>

namespace radidode {

int FramePacer::take_due_frames(Time now) {
  // A frame may run a little early. Otherwise a 60 Hz display's jitter gives none, then two.
  constexpr double kEarliest = -0.25;

  const double frames_late = (now - next_frame_) / kFrame;
  if (frames_late < kEarliest) return 0;
  if (frames_late >= kMostFramesAtOnce) {
    next_frame_ = now + kFrame;
    return kMostFramesAtOnce;
  }
  const int due = 1 + static_cast<int>(std::max(frames_late, 0.0));
  next_frame_ += due * kFrame;
  return due;
}

}  // namespace radidode
