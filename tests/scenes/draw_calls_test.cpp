#include <gtest/gtest.h>

#include "support/crowded_garden.h"

namespace radidode {
namespace {

// A sprite that strays onto another page would cost two draw calls for every creature.
TEST(DrawCalls, ACrowdedGardenNeedsAtMostSixteen) {
  for (const View view : {View::flat, View::solid}) {
    for (const int creatures : {20, 200}) {
      Playthrough play(crowded_save(creatures), view);
      for (int frame = 0; frame < 60; ++frame) {
        play.wait(1);
        ASSERT_LE(play.draw_calls(), 16) << play.status();
      }
    }
  }
}

}  // namespace
}  // namespace radidode
