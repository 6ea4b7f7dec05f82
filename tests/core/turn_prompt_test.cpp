/*
 * Opens the game for a returning player in windows of many shapes and checks when it covers itself
 * with a request to turn the phone or widen the window. One test goes through platforms and sizes
 * and checks the wording and its height; the other follows a single browser window as it is turned
 * and turned back, and checks that presses do not get through meanwhile.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "support/drawn.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

constexpr Platform kBrowser{.in_browser = true};
constexpr double kReadable = 12;

/// A returning player who opens the game in that window.
struct Opening : PreparedFiles, Driver {
  // PreparedFiles is the first base, so `files` already exists when Driver is given it.
  explicit Opening(const HeadlessSettings& settings)
      : PreparedFiles(quiet_save(), seasoned_options(View::flat)), Driver(files, settings) {
    wait(5);
  }

  bool asks_to_turn() { return game().is_open(Overlay::turn_prompt); }
};

TEST(TurnPrompt, AnUprightWindowIsAskedToTurnOrWidenInWordsItCanRead) {
  constexpr std::string_view kTurn = "Turn your phone sideways";
  constexpr std::string_view kWiden = "Widen the window to play";
  constexpr Platform kTouchBrowser{.in_browser = true, .touch_screen = true};
  constexpr Platform kWindowsBrowser{System::windows, true};
  // Shape alone does not decide. In a browser 700 by 1000 is asked but 1080 by 1920 is not, and
  // 390 by 844 is asked on Android but not in a Linux window.
  const struct {
    Platform platform;
    Pixels window;
    std::string_view asks;  ///< Empty for nothing.
  } kCases[] = {
      {kTouchBrowser, {390, 844}, kTurn},
      {kTouchBrowser, {360, 640}, kTurn},
      {kTouchBrowser, {412, 915}, kTurn},
      {{System::android}, {390, 844}, kTurn},
      {{System::android, true}, {360, 640}, kTurn},
      {{System::ios, true}, {390, 844}, kTurn},
      // A desktop browser without a touch screen, made narrow.
      {kBrowser, {360, 640}, kWiden},
      {kWindowsBrowser, {412, 915}, kWiden},
      {kWindowsBrowser, {700, 1000}, kWiden},
      // Lying down, large enough to read upright, or a desktop's own window.
      {kTouchBrowser, {844, 390}, {}},
      {kBrowser, {932, 340}, {}},
      {kBrowser, {960, 540}, {}},
      {kTouchBrowser, {1080, 1920}, {}},
      {{System::gnu_linux}, {390, 844}, {}},
  };
  for (const auto& [platform, window, asks] : kCases) {
    Opening play({.platform = platform, .display = window});
    const std::string shape = std::to_string(window.x) + "x" + std::to_string(window.y);
    ASSERT_EQ(play.asks_to_turn(), !asks.empty()) << shape;
    if (asks.empty()) continue;
    const LowestLine lowest = lowest_line(play.game().picture());
    EXPECT_EQ(lowest.text, asks) << "nothing else shows above it, " << shape;
    EXPECT_GE(lowest.height, kReadable) << shape;
  }
}

TEST(TurnPrompt, HoldsEveryPressAndGoesOnceThePhoneIsTurned) {
  Opening play({.platform = kBrowser, .display = {390, 844}});
  // This lands where the title's button lies under the prompt. The same click is made again once
  // the prompt has gone, to show that only the prompt held it back.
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
