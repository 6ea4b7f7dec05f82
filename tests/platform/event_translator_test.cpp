/*
 * Feeds SDL events to the translator and reads the resulting touches, keys and buttons from Input.
 * Events gather in the translator until a frame takes them, so a check comes after run_frames().
 */
#include "platform/sdl/event_translator.h"

#include <gtest/gtest.h>

namespace radidode {
namespace {

class EventTranslatorTest : public testing::Test {
 protected:
  // SDL gives finger positions as parts of the window, so 0.25 and 0.5 become (200, 200) in this
  // one of 800 by 400.
  void add(const SDL_Event& event) { translator.add(event, {800, 400}); }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    add({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
  }
  void run_frames(int frames) {
    for (int i = 0; i < frames; ++i) input.advance(translator.take());
  }

  sdl::EventTranslator translator;
  Input input;
};

TEST_F(EventTranslatorTest, FingersTakeTheLowestFreePointAndAreNotAlsoTheMouse) {
  finger(SDL_FINGERDOWN, 901, 0.25, 0.5);
  finger(SDL_FINGERDOWN, 44, 0.5, 0.25);
  // SDL can report a finger as a mouse too, marked with this id.
  add({.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .x = 1, .y = 1}});
  run_frames(5);
  EXPECT_EQ(input.touch(0).position, Vec2(200, 200));
  EXPECT_EQ(input.touch(1).position, Vec2(400, 100));

  finger(SDL_FINGERUP, 901, 0.25, 0.5);
  run_frames(1);
  EXPECT_FALSE(input.touch(0).finger().held);
  EXPECT_TRUE(input.touch(1).finger().held);

  // Point 0 is free again while finger 44 keeps point 1, so the new finger takes 0.
  finger(SDL_FINGERDOWN, 5, 1, 1);
  run_frames(1);
  EXPECT_TRUE(input.touch(0).finger().pressed);
}

TEST_F(EventTranslatorTest, LosingFocusLetsGoOfKeysAndButtons) {
  add({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_m}}});
  add({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  run_frames(5);
  ASSERT_TRUE(input.held(Key::m) && input.right().held);

  // The releases go to another window once the focus is lost, so none will arrive for these two.
  add({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  run_frames(1);
  EXPECT_FALSE(input.held(Key::m) || input.right().held);
}

}  // namespace
}  // namespace radidode
