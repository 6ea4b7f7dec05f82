/*
 * Feeds a frame pacer invented clock times, so no real time passes, and counts the game frames it
 * says are due. Each test starts its own pacer at time 0 and only moves the clock forward or holds
 * it.
 */
#include "platform/common/frame_pacer.h"

#include <gtest/gtest.h>

namespace radidode {
namespace {

using Time = FramePacer::Time;

TEST(FramePacer, KeepsSixtyFramesASecondAtAnyRefreshRate) {
  for (const int hertz : {15, 30, 50, 60, 75, 144, 240}) {
    FramePacer pacer(Time(0));
    int frames = 0;
    for (double refresh = 0; refresh <= 10 * hertz; ++refresh) {
      frames += pacer.take_due_frames(Time(refresh / hertz));
    }
    // Ten seconds hold 600 frames, and counting both ends makes 601.
    EXPECT_NEAR(frames, 601, 1) << hertz;
  }
}

TEST(FramePacer, AJitterySixtyHertzDisplayGetsOneFrameEveryTime) {
  FramePacer pacer(Time(0));
  for (int refresh = 0; refresh < 600; ++refresh) {
    const Time jitter(refresh % 2 == 0 ? 0.002 : -0.002);
    ASSERT_EQ(pacer.take_due_frames(refresh * FramePacer::kFrame + jitter), 1);
  }
}

TEST(FramePacer, AfterALongStallItCatchesUpFiveFramesAndForgetsTheRest) {
  FramePacer pacer(Time(0));
  const Time next_year(3e7);

  EXPECT_EQ(pacer.take_due_frames(next_year), 5);
  // Asking again at the same time shows that the backlog was dropped, not put off.
  EXPECT_EQ(pacer.take_due_frames(next_year), 0);
  EXPECT_EQ(pacer.take_due_frames(next_year + FramePacer::kFrame), 1);
}

}  // namespace
}  // namespace radidode
