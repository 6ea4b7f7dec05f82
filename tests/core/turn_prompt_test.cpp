#include <gtest/gtest.h>

#include "support/drawn.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

constexpr Platform kBrowser{.in_browser = true};
constexpr double kReadable = 12;

/// A returning player who opens the game in that window.
struct Opening : PreparedFiles, Driver {
  explicit Opening(const HeadlessSettings& settings)
      : PreparedFiles(quiet_save(), seasoned_options(View::flat)), Driver(files, settings) {
    wait(5);
  }

  bool asks_to_turn() { return game().is_open(Overlay::turn_prompt); }
};

TEST(TurnPrompt, AnUprightPhoneIsAskedToTurnInWordsItCanRead) {
  const struct {
    Platform platform;
    Pixels window;
    bool asks;
  } kCases[] = {
      {kBrowser, {390, 844}, true},
      {kBrowser, {360, 640}, true},
      {kBrowser, {412, 915}, true},
      {{System::android}, {390, 844}, true},
      {{System::android, true}, {360, 640}, true},
      // Lying down, large enough to read upright, or a desktop's own window.
      {kBrowser, {844, 390}, false},
      {kBrowser, {932, 340}, false},
      {kBrowser, {960, 540}, false},
      {kBrowser, {1080, 1920}, false},
      {{System::gnu_linux}, {390, 844}, false},
  };
  for (const auto& [platform, window, asks] : kCases) {
    Opening play({.platform = platform, .display = window});
    const std::string shape = std::to_string(window.x) + "x" + std::to_string(window.y);
    ASSERT_EQ(play.asks_to_turn(), asks) << shape;
    if (!asks) continue;
    const LowestLine lowest = lowest_line(play.game().picture());
    EXPECT_EQ(lowest.text, "Turn your phone sideways") << "nothing else shows above it, " << shape;
    EXPECT_GE(lowest.height, kReadable) << shape;
  }
}

TEST(TurnPrompt, HoldsEveryPressAndGoesOnceThePhoneIsTurned) {
  Opening play({.platform = kBrowser, .display = {390, 844}});
  play.click("Settings");
  play.wait(2);
  EXPECT_FALSE(play.shows("Volume?")) << "the title beneath took the tap";
  EXPECT_TRUE(play.host().window().is_full_screen()) << "a tap asks for the full screen";

  play.host().window().resize_by_player({844, 390});
  play.wait(1);
  EXPECT_FALSE(play.asks_to_turn());
  play.click("Settings");
  play.wait(2);
  EXPECT_TRUE(play.shows("Volume?"));

  play.host().window().resize_by_player({390, 844});
  play.wait(1);
  EXPECT_TRUE(play.asks_to_turn()) << "turned upright again";
}

}  // namespace
}  // namespace radidode
