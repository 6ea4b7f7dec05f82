/*
 * Checks how Input spreads a burst of events over frames. Events go in through advance(), one call
 * to a frame, and the tests read the state of switches, pointers and typed text after it.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

namespace radidode {
namespace {

constexpr ButtonChanged kDown{.down = true};
constexpr ButtonChanged kUp{.down = false};

/// One letter a frame: pressed, held, released or idle.
std::string history(Input& input, const Switch& watched, std::vector<InputEvent> events) {
  std::string letters;
  for (int frame = 0; frame < 9; ++frame) {
    // The exchange empties the list, so the events arrive in the first frame and the others run
    // without any.
    input.advance(std::exchange(events, {}));
    letters += watched.pressed ? 'P' : watched.held ? 'h' : watched.released ? 'R' : '.';
  }
  return letters;
}

TEST(Input, ClicksAndKeyStrokesWithinOneFrameAreAllSeen) {
  Input input;
  // A click is stretched to P, h, h before its release, and the second click waits its turn.
  EXPECT_EQ(history(input, input.left(), {kDown, kUp, kDown, kUp}), "PhhRPhhR.");
  const KeyChanged down{Key::m, true};
  const KeyChanged up{Key::m, false};
  // Keys have no shortest press, and a repeated down without an up between is ignored.
  EXPECT_EQ(history(input, input.key(Key::m), {down, down, up, down, up}), "PRPR.....");
}

TEST(Input, ADelayedReleaseLandsWhereItHappenedAndHoldsNoOtherFingerBack) {
  Input input;
  input.advance({PointerMoved{0, {5, 5}}, kDown, kUp, PointerMoved{0, {90, 90}},
                 PointerMoved{1, {7, 7}}, ButtonChanged{.point = 1, .down = true}});
  EXPECT_TRUE(input.touch(1).finger().pressed);
  for (int frame = 0; frame < Input::kShortestPress; ++frame) input.advance({});
  EXPECT_TRUE(input.left().released);
  // The move to (90, 90) came after the release, so it waits behind it; otherwise the click would
  // end in the wrong place.
  EXPECT_EQ(input.pointer(), Vec2(5, 5));
  input.advance({});
  EXPECT_EQ(input.pointer(), Vec2(90, 90));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  Input input;
  input.advance({KeyChanged{Key::left, true}});
  EXPECT_EQ(history(input, input.left(), {kDown, FocusLost{}}), "PhhR.....");
  EXPECT_FALSE(input.held(Key::left));
}

TEST(Input, BackspaceRepeatsAmidTheTypedText) {
  Input input;
  const KeyChanged stroke{Key::backspace, true};
  // Unlike for a held switch, each repeated stroke counts here, in its place among the letters.
  input.advance({TextTyped{"aπ"}, stroke, stroke, TextTyped{"b"}});
  EXPECT_EQ(input.typed(), "aπ\b\bb");
}

}  // namespace
}  // namespace radidode
