/*
 * Works the on-screen keyboard by taps, glides, typed text and composed text, and checks the name
 * that comes out. The NameEntry tests share a fixture that clears the player's name and spawns the
 * keyboard; the later tests build their own playthrough, to rename a creature or to try other
 * window shapes. Lettered keys are mostly found by the text they show, special keys through
 * KeyLayout.
 */
#include "services/keyboard/keyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creatures/deze.h"
#include "engine/utf8.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

// Lays the keys out for kDesignSize, which suits the fixture's default playthrough. A test in
// another window has to build its KeyLayout from gui_size.
Vec2 place_of(SpecialKey special) { return KeyLayout(kDesignSize).box_of(special).centre(); }

class NameEntry : public testing::Test {
 protected:
  NameEntry() {
    play.state().playerName.clear();
    play.state().playerNameChosen = false;
    play.world().spawn<Keyboard>({});
    play.wait(1);
  }

  const std::string& name() { return play.state().playerName; }
  bool is_open() { return play.game().is_open(Overlay::keyboard); }

  Playthrough play;
};

TEST_F(NameEntry, AllThreePagesTypeANameThatSurvivesARestart) {
  play.tap(place_of(SpecialKey::enter));
  EXPECT_TRUE(is_open()) << "a name cannot be empty";

  play.tap(place_of(SpecialKey::caps));
  // A label can be clicked only while its page shows, so the switches stand between the keys: ?123
  // before the quote, =\< before the backslash, ABC to return to the letters.
  for (const char* label : {"Q", "q", "?123", "\"", ";", "=\\<", "\\", "™", "ABC", "."}) {
    play.click(label);
  }
  play.tap(place_of(SpecialKey::space));
  play.tap(place_of(SpecialKey::enter));
  EXPECT_FALSE(is_open());
  EXPECT_TRUE(play.list("key").empty());

  play.come_back_after();
  EXPECT_EQ(name(), "Qq\";\\™. ");
}

// A finger that lands on the wrong key slides on to the right one; a press from elsewhere types
// nothing.
TEST_F(NameEntry, AKeyTypesWhereThePressComesUpIfItBeganOnTheKeyboard) {
  const auto centre_of = [this](std::string_view label) {
    for (const ShownText& shown : play.texts()) {
      if (shown.text == label) return shown.centre;
    }
    // A label that is not on screen gives a point outside the window, so the check of the name
    // fails instead of the lookup.
    return Vec2{-1, -1};
  };
  for (const bool by_finger : {false, true}) {
    // The name carries over from the mouse round to the finger round, so each is measured from
    // what it found.
    const std::string before = name();
    const Vec2 a = centre_of("a");
    const Vec2 s = centre_of("s");
    const Vec2 space = place_of(SpecialKey::space);
    // The first two presses begin on keys and add an s each. The third begins at {480, 60}, off
    // the keyboard, so three presses give only two letters.
    for (const auto& [from, to] : {std::pair{a, s}, {space, s}, {Vec2(480, 60), s}}) {
      if (by_finger) {
        play.touch(0, from);
        play.wait(4);
        // A second touch by finger 0 moves it; the press ends only at lift.
        play.touch(0, to);
        play.wait(4);
        play.lift(0);
      } else {
        play.hold(from, 4);
        play.glide(to, 4);
        play.release();
      }
      play.wait(2);
    }
    EXPECT_EQ(name(), before + "ss") << (by_finger ? "by finger" : "by mouse");
  }
}

TEST_F(NameEntry, AHeldDeleteRepeatsByWholeCharactersAndEndsInCapitals) {
  // These characters take 1, 2, 3, 2 and 3 bytes, so erasing byte by byte would leave broken ones
  // behind.
  play.type("aé€π™");
  play.hold(place_of(SpecialKey::erase), 40);
  EXPECT_EQ(name(), "aé€π™");
  // Nothing goes in the first 40 steps. The next 35 take four characters, and the last is gone
  // once the press comes up.
  play.wait(35);
  EXPECT_EQ(name(), "a");
  play.release();
  play.wait(2);
  EXPECT_EQ(name(), "");
  EXPECT_TRUE(play.shows("Q"));
}

TEST_F(NameEntry, AHardwareKeyboardTypesNoControlCharactersAndNoMoreThanFits) {
  // The tab and the delete character are dropped, leaving aπ, and one Backspace then removes both
  // bytes of the π.
  play.type("a\t\x7fπ");
  play.key(Key::backspace);
  play.key_down(Key::shift);
  play.type("#");
  play.key(Key::digit3);
  EXPECT_EQ(name(), "a3");

  // The name already holds two bytes, so 1022 of the 2000 are taken and the rest dropped. Enter
  // still works on a full name.
  play.type(std::string(2000, 'x'));
  play.key(Key::enter);
  EXPECT_EQ(name().size(), 1024U);
  EXPECT_FALSE(is_open());
}

TEST_F(NameEntry, WhatAnInputMethodComposesShowsOnTheNameLineAndIsTypedWhenItIsDone) {
  EXPECT_TRUE(play.game().picture().typing_at) << "the machine is asked for typing";
  play.type("Mo");
  play.compose("に");
  play.wait(1);
  EXPECT_TRUE(play.shows("Your name: Moに"));
  EXPECT_EQ(name(), "Mo");

  // Its own keys: Backspace and Enter change what it composes, not the name.
  play.compose("日本");
  play.key(Key::backspace);
  play.key(Key::enter);
  EXPECT_TRUE(is_open());
  EXPECT_TRUE(play.shows("Your name: Mo日本"));
  const Rect typing_at = play.game().picture().typing_at.value_or(Rect{});
  const std::vector<ShownText> texts = play.texts();
  const auto line = std::find_if(texts.begin(), texts.end(), [](const ShownText& text) {
    return text.text.starts_with("Your name:");
  });
  ASSERT_NE(line, texts.end());
  EXPECT_TRUE(typing_at.contains(line->centre)) << "its choices show by the name";

  play.type("日本");
  play.wait(1);
  EXPECT_EQ(name(), "Mo日本");
  play.compose("ん");
  // An empty composition ends the composing without typing anything, so Enter belongs to the
  // keyboard again and the ん is lost.
  play.compose("");
  play.key(Key::enter);
  EXPECT_FALSE(is_open());
  EXPECT_EQ(name(), "Mo日本");
  EXPECT_FALSE(play.game().picture().typing_at);
}

/// Ideographs from U+4E00 on, each three bytes long in UTF-8.
std::string ideographs(char32_t first, int count) {
  std::string letters;
  // Builds the three bytes from 4, 6 and 6 bits: U+4E00 becomes e4 b8 80. The pattern is valid
  // only from U+0800 to U+FFFF.
  for (char32_t each = first; each < first + count; ++each) {
    letters += static_cast<char>(0xe0 | (each >> 12));
    letters += static_cast<char>(0x80 | ((each >> 6) & 0x3f));
    letters += static_cast<char>(0x80 | (each & 0x3f));
  }
  return letters;
}

TEST_F(NameEntry, ANameOfHundredsOfChineseLettersShowsEachOfThemInItsOwnShape) {
  // Counted before typing, so a batch on a page numbered from here on draws letters added since.
  // Four vertices make a quad and each letter is one quad.
  const std::size_t baked_pages = play.host().atlas().pages.size();
  const auto from_the_machines_fonts = [&] {
    const Picture& picture = play.game().picture();
    std::size_t quads = 0;
    for (const Batch& batch : picture.batches) {
      if (batch.page >= static_cast<int>(baked_pages)) quads += batch.vertex_count / 4;
    }
    return quads;
  };
  // Typed a few at a time, as an input method gives them.
  constexpr int kBatch = 20;
  // Sixteen rounds of 20 new letters come to 960 bytes, still under the 1024 a name may hold; 342
  // letters would no longer fit.
  for (int typed = 0; typed < 320; typed += kBatch) {
    play.type(ideographs(U'\u4e00' + typed, kBatch));
    play.wait(5);
  }
  // The name line shows the last 60 of them.
  EXPECT_EQ(from_the_machines_fonts(), 60U);
  EXPECT_EQ(character_count(name()), 320U);
}

TEST(Renaming, StaysWithItsCreatureAndEndsWhenThatOneIsGone) {
  SaveData save = quiet_save();
  save.garden.creatures.resize(2);
  Playthrough play(save);
  auto& first = static_cast<Deze&>(*play.list("Deze").at(0));
  auto& second = static_cast<Deze&>(*play.list("Deze").at(1));
  play.state().vsout = true;
  play.world().spawn<Keyboard>({});

  // The keyboard was spawned before this selection, so it must go on naming the first creature.
  second.become_selected();
  play.type("Goo");
  play.wait(1);
  EXPECT_EQ(first.name, "Goo");
  EXPECT_EQ(second.name, "");

  first.destroy();
  play.wait(1);
  EXPECT_FALSE(play.game().is_open(Overlay::keyboard));

  // With no creature selected there is nothing to rename, and the keyboard is already gone when
  // spawn returns.
  select_only(play.world(), nullptr);
  EXPECT_FALSE(play.world().spawn<Keyboard>({}).is_alive());
}

class KeyboardInAnyWindow : public testing::TestWithParam<Pixels> {};

TEST_P(KeyboardInAnyWindow, EveryKeyAndTheNameLineAreInsideAndTypeWhereTheyStand) {
  // A phone's window fills its screen.
  Playthrough play(quiet_save(), View::flat,
                   {.platform = {System::android}, .display = GetParam()});
  // Stops here if the window did not take the shape under test, since the rest would then measure
  // another one.
  ASSERT_EQ(play.host().window().size(), GetParam());
  play.state().playerName.clear();
  play.state().playerNameChosen = false;
  play.world().spawn<Keyboard>({});
  play.wait(2);
  EXPECT_THAT(play.layout_faults(), testing::IsEmpty());

  const KeyLayout layout(play.state().gui_size());
  for (const std::size_t key : {std::size_t{0}, std::size_t{27}}) {  // The q and the full stop.
    const Rect box = layout.box_of(key);
    // Two opposite corners inside mean that the whole key is inside; the half unit allows for
    // rounding.
    EXPECT_TRUE(Rect::at({}, play.state().gui_size()).grown(0.5).contains(box.origin()));
    EXPECT_TRUE(
        Rect::at({}, play.state().gui_size()).grown(0.5).contains(box.origin() + box.size()));
    play.tap(box.centre());
  }
  play.tap(layout.box_of(SpecialKey::enter).centre());
  EXPECT_EQ(play.state().playerName, "q.");
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeyboardInAnyWindow,
                         testing::Values(Pixels{800, 480}, Pixels{2400, 1080}, Pixels{3840, 1080},
                                         Pixels{1080, 1920}));

}  // namespace
}  // namespace radidode
