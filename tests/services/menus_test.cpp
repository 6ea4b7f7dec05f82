/*
 * Plays the title menu, its settings and news screens, the first start and the older title scene
 * on a simulated machine, clicking texts and reading back state, picture and window. A bare Driver
 * begins as a new player, while AtTheTitle prepares a save and options for a returning one. What
 * must last is checked through a restart: start_again quits first, and a restart alone relies on
 * what was written earlier.
 */
#include "art/menus.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/camera/camera_rig.h"
#include "core/hand/display.h"
#include "creatures/deze.h"
#include "creatures/growth.h"
#include "garden/weather.h"
#include "services/menus/main_menu.h"
#include "services/menus/quips.h"
#include "support/drawn.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

constexpr Platform kBrowser{.in_browser = true};
constexpr Platform kAndroid{.system = System::android};

/// A returning player in front of the title menu.
struct AtTheTitle : PreparedFiles, Driver {
  // PreparedFiles must stay the first base: bases are constructed in the order they are declared,
  // and Driver is built from its files.
  explicit AtTheTitle(const HeadlessSettings& settings = {},
                      const Options& options = seasoned_options(View::flat),
                      const SaveData& save = quiet_save())
      : PreparedFiles(save, options), Driver(files, settings) {
    wait(5);
  }
};

void choose(Driver& play, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    // Clicking needs the text to be on screen, so the pause after each click lets the next screen
    // come up before its text is looked for.
    play.click(text);
    play.wait(2);
  }
}

/// Answers how many pages there were.
int read_to_the_end(Driver& play) {
  // Counting begins with the page already open, so five clicks on Next give 6. The cap of 20 ends
  // the loop should Next never go away.
  int pages = 1;
  for (; play.shows("Next") && pages < 20; ++pages) choose(play, {"Next"});
  choose(play, {"Close"});
  return pages;
}

void start_again(Driver& play) {
  play.quit();
  play.restart();
  play.wait(5);
}

TEST(FirstStart, LeadsFromTheTitleThroughTheIntroductionToAName) {
  Driver play;
  play.wait(5);
  choose(play, {"Enter Garden"});
  EXPECT_TRUE(play.shows("Welcome to Radidode"));
  EXPECT_EQ(read_to_the_end(play), 6);
  EXPECT_EQ(play.game().scene(), Scene::DezeGarden);
  EXPECT_FALSE(play.game().is_open(Overlay::tutorial)) << "paging reached the icon beneath";

  play.type("Zoë");
  play.wait(2);
  EXPECT_TRUE(play.shows("Your name: Zoë"));
  play.key(Key::enter);
  EXPECT_FALSE(play.game().is_open(kModalOrIntroduction));

  start_again(play);
  choose(play, {"Enter Garden"});
  EXPECT_EQ(play.state().playerName, "Zoë");
  EXPECT_FALSE(play.game().is_open(kModalOrIntroduction));
}

TEST(FirstStart, TheIntroductionCountsAsSeenOnlyOnceItHasOpened) {
  Driver play;
  play.wait(5);
  // Leaving from the title, before the garden was entered, must not use up the introduction.
  start_again(play);
  choose(play, {"Enter Garden"});
  EXPECT_TRUE(play.game().is_open(Overlay::introduction));

  // No quit comes first: that the introduction has opened must already be stored, even though
  // nobody read it to the end.
  play.restart();
  play.wait(5);
  choose(play, {"Enter Garden"});
  EXPECT_FALSE(play.game().is_open(Overlay::introduction));
}

TEST(TitleMenu, ATurnOfTheScreenPressesNothingOnTheNextOne) {
  AtTheTitle play;
  choose(play, {"Settings", "Back", "What's new?"});
  EXPECT_TRUE(play.shows("New tiles"));
  choose(play, {"Back"});

  // A click that carried through to the next screen could have changed a setting or chosen Exit,
  // so the volume must still have its default and the game must still run.
  EXPECT_EQ(play.state().force_volume, Options{}.force_volume);
  EXPECT_FALSE(play.has_ended());
  EXPECT_TRUE(play.shows("Enter Garden"));
}

TEST(TitleMenu, ExitSavesTheSettingsAndWhatWasEarnedWhileAway) {
  SaveData save = quiet_save();
  // One hour back, to match the 60 minutes for which the pay is worked out below.
  save.progress.lastLoginDate = save.progress.lastLoginDate.plus_seconds(-3600);
  VazudRecord& worker = save.garden.creatures.emplace_back();
  worker.job = Job::mail_courier;
  // Points is a pointer to a member of the record, so this sets the worker's score for each entry
  // of kAbilities.
  for (const Ability& each : kAbilities) worker.*each.points = 1500;
  AtTheTitle play({}, seasoned_options(View::flat), save);
  const double pay = job_pay(*play.world().first<Deze>(), std::chrono::minutes{60});
  // Pay that rounded to nothing would let the check of the coins pass without anything having been
  // earned.
  ASSERT_GT(pay, 1);

  choose(play, {"Settings", "Particles?", "Back", "Exit"});
  EXPECT_TRUE(play.has_ended());
  play.restart();

  // Coins are added in whole numbers, so the pay is rounded before it is compared.
  EXPECT_EQ(play.state().coins, save.progress.coins + std::round(pay));
  EXPECT_TRUE(play.state().show_particles);
}

TEST(TitleMenu, EveryQuipComesUpAndTheBlankNever) {
  AtTheTitle play;
  std::set<std::string_view> seen;
  // The count has to be large enough for each of the kQuipCount quips to come up at least once; a
  // longer list may need more openings.
  for (int opening = 0; opening < 400; ++opening) {
    // The menu is closed first because Escape has to open a new one, with its own choice of quip.
    play.game().close(Overlay::main_menu);
    play.key(Key::escape);
    play.wait(1);
    const std::string_view quip = array_menutext()[play.world().first<MainMenu>()->menutr];
    ASSERT_TRUE(play.shows(quip));
    seen.insert(quip);
  }
  EXPECT_EQ(seen.size(), kQuipCount);
  EXPECT_FALSE(seen.contains(" "));
}

TEST(TitleMenu, TheCameraWatchesACreatureUntilTheMenuCloses) {
  SaveData save = quiet_save();
  save.garden.creatures.emplace_back();
  AtTheTitle play({}, seasoned_options(View::solid), save);
  EXPECT_TRUE(play.game().camera_target()->is_following());

  choose(play, {"Enter Garden"});
  EXPECT_FALSE(play.game().camera_target()->follow_id);
}

// The result refers into shown, so the caller must keep that vector alive and unchanged while
// using it. Throws if no text matches exactly.
const ShownText& text_reading(const Driver& play, std::string_view words,
                              std::vector<ShownText>& shown) {
  shown = play.texts();
  const auto found = std::find_if(shown.begin(), shown.end(),
                                  [words](const ShownText& each) { return each.text == words; });
  if (found == shown.end()) throw PlaytestError("no text reads " + std::string(words));
  return *found;
}

double bottom_of(const Driver& play, std::string_view words) {
  std::vector<ShownText> shown;
  const ShownText& text = text_reading(play, words, shown);
  // Heights grow downwards, so half the text's height is added to its centre.
  return text.centre.y + text.size.y / 2;
}

Rect the_logo(Driver& play) {
  const std::vector<Rect> places =
      where_drawn(play.game().picture(), play.state().gui_size(), play.host().atlas(), spr_logo, 1);
  // Checked before front is called, which needs at least one place. Two logos are refused as well,
  // since it would be unclear which one was measured.
  if (places.size() != 1) throw PlaytestError("the logo is not drawn once");
  return places.front();
}

TEST(TitleMenu, AtTheDesignShapeTheVersionAndTheLogoKeepTheirPlaces) {
  // One window is twice as large as the other but has the same shape, and both must give 98: the
  // places are measured in the scaled layout, not in window pixels.
  for (const Pixels window : {Pixels{960, 540}, Pixels{1920, 1080}}) {
    AtTheTitle play({.display = window});
    const Rect logo_on_the_title = the_logo(play);
    EXPECT_NEAR(bottom_of(play, "Alpha v1.2.10"), 98, 0.5) << window.x;

    choose(play, {"What's new?"});
    EXPECT_NEAR(bottom_of(play, "Alpha v1.2.10"), 98, 0.5) << window.x;
    const Rect logo = the_logo(play);
    EXPECT_NEAR(logo.left, logo_on_the_title.left, 0.5) << window.x;
    EXPECT_NEAR(logo.right, logo_on_the_title.right, 0.5) << window.x;
  }
}

TEST(TitleMenu, WhatsNewShowsTheLogoWholeAndOnNoWords) {
  // A desktop keeps an upright window upright.
  constexpr Platform kDesktop{};
  const struct {
    Pixels window;
    Platform platform;
  } kCases[] = {{{960, 540}, kDesktop}, {{1920, 1080}, kDesktop}, {{3840, 2160}, kDesktop},
                {{390, 844}, kDesktop}, {{360, 640}, kDesktop},   {{1080, 1920}, kDesktop},
                {{932, 340}, kBrowser}, {{1001, 333}, kBrowser},  {{844, 390}, kBrowser}};
  for (const auto& [window, platform] : kCases) {
    AtTheTitle play({.platform = platform, .display = window});
    choose(play, {"What's new?"});
    ASSERT_TRUE(play.shows("Freshly sprouted"));
    // Through a whole bob of the logo.
    for (int look = 0; look < 4; ++look, play.wait(40)) {
      const Rect logo = the_logo(play);
      EXPECT_TRUE(Rect::at({}, Vec2(window)).contains(logo.origin()) &&
                  Rect::at({}, Vec2(window)).contains({logo.right, logo.bottom}))
          << window.x << "x" << window.y;
      for (const ShownText& text : play.texts()) {
        EXPECT_FALSE(Rect::around(text.centre, text.size).overlaps(logo))
            << text.text << " at " << window.x << "x" << window.y;
      }
    }
  }
}

// Where the logo already reaches past the margin, it has nowhere to step aside to: it stays.
TEST(TitleMenu, WhatsNewBearsAnyWindowTheLogoCannotStepAsideIn) {
  AtTheTitle play;
  choose(play, {"What's new?"});
  // Sixteen widths by nine heights make 144 windows, all in one running game, so each layout
  // follows on from the one before. No place is measured: the game only has to get through and
  // still show the screen.
  for (int width = 120; width <= 720; width += 40) {
    for (int height = 80; height <= 400; height += 40) {
      play.host().window().resize_by_player({width, height});
      play.wait(1);
    }
  }
  EXPECT_TRUE(play.shows("Freshly sprouted"));
}

TEST(TitleMenu, EveryWordCanBeReadOnAPhoneHeldSideways) {
  constexpr double kReadable = 12;
  for (const Pixels window : {Pixels{844, 390}, Pixels{915, 360}, Pixels{932, 340}}) {
    AtTheTitle play({.platform = kBrowser, .display = window});
    // The ways build on one another in the same game: the title as it is, then Settings, then Back
    // before What's new?, because Settings is still open at that point.
    for (const auto way :
         {std::initializer_list<std::string_view>{}, {"Settings"}, {"Back", "What's new?"}}) {
      choose(play, way);
      const LowestLine lowest = lowest_line(play.game().picture());
      EXPECT_GE(lowest.height, kReadable) << lowest.text << " at " << window.x << "x" << window.y;
    }
  }
}

TEST(Settings, TakeEffectAtOnceAndAreWrittenWhenTheMenuCloses) {
  AtTheTitle play;
  choose(play, {"Settings"});
  // Each click moves the volume one step on, so the pairs must stay in this order: 100%, round to
  // No Sound, then 25%.
  for (const auto& [label, gain] : {std::pair{"100%", 1.0}, {"No Sound", 0.0}, {"25%", 0.25}}) {
    choose(play, {"Volume?"});
    EXPECT_TRUE(play.shows(label));
    EXPECT_EQ(play.host().audio().gain, gain);
  }
  for (const auto& [label, kind] : {std::pair{"Rain", WeatherKind::rain},
                                    {"Snow", WeatherKind::snow},
                                    {"Clear", WeatherKind::clear}}) {
    choose(play, {"Weather?"});
    EXPECT_TRUE(play.shows(label));
    // Read while the menu is still open, since the weather must change with the click and not with
    // the closing.
    EXPECT_EQ(play.world().first<Weather>()->kind(), kind);
  }
  choose(play, {"Particles?", "Enable 3D?"});
  EXPECT_TRUE(play.state().D3D_Enable);
  EXPECT_TRUE(play.shows("Of course!") && play.shows("Show Effects"));

  choose(play, {"Back", "Enter Garden"});
  // There is no quit before this, so the values below depend on what was written when Enter Garden
  // closed the menu.
  play.restart();
  EXPECT_TRUE(play.state().use_3d && play.state().show_particles);
  // The last choice was 25%, one step after No Sound. What is kept is the step, 1, and not the
  // gain of 0.25.
  EXPECT_EQ(play.state().force_volume, 1);
}

TEST(Settings, TheWindowTakesEachResolutionWhenTheMenuCloses) {
  const Pixels display{2560, 1440};
  AtTheTitle play({.display = display});
  // The first click moves on from entry 0, so the count begins at 1. On the last round the
  // remainder is 0, which wraps to the first entry.
  for (std::size_t choice = 1; choice <= kResolutions.size(); ++choice) {
    const Resolution& wanted = kResolutions[choice % kResolutions.size()];
    const Pixels before = play.host().window().size();
    choose(play, {"Settings", "Resolution?"});
    EXPECT_TRUE(play.shows(wanted.label));
    // Choosing only changes the label; the window keeps its size until the menu closes.
    EXPECT_EQ(play.host().window().size(), before);

    choose(play, {"Back", "Enter Garden"});
    // After wrapping round to entry 0 the window is expected to fill the display, whatever size
    // that entry lists.
    EXPECT_EQ(play.host().window().size(), choice < kResolutions.size() ? wanted.size : display);
    // Brings the menu back up, so that the next round can click Settings.
    play.key(Key::escape);
  }
}

TEST(Platforms, ABrowserHasNoExitAndNo3d) {
  // The stored options ask for 3D, so the flags below are false only if the browser overrides them
  // and the click is refused.
  AtTheTitle play({.platform = kBrowser}, seasoned_options(View::solid));
  EXPECT_FALSE(play.shows("Exit"));
  choose(play, {"Settings", "Enable 3D?"});

  EXPECT_TRUE(play.shows("No 3D for HTML5!"));
  EXPECT_FALSE(play.state().D3D_Enable || play.state().use_3d);
}

TEST(Platforms, OnlyPhoneAppsAreOffered3dOnceAndAskedAboutNotifications) {
  // The second member of Platform is in_browser, so the last two cases are phones showing the game
  // in a browser, and they must behave like the desktop.
  const struct {
    Platform platform;
    bool phone_app;
  } kCases[] = {{{System::gnu_linux}, false},     {{System::tizen}, false},
                {{System::android}, true},        {{System::ios}, true},
                {{System::android, true}, false}, {{System::ios, true}, false}};
  for (const auto& [platform, phone_app] : kCases) {
    const auto system = static_cast<int>(platform.system);
    // Only the introduction is marked as seen, so a phone app still has its 3D offer to make, and
    // that hides Enter Garden until it has been read.
    AtTheTitle play({.platform = platform}, {.intro_shown = true});
    ASSERT_EQ(play.shows("Enter Garden"), !phone_app) << system;
    if (phone_app) {
      EXPECT_EQ(read_to_the_end(play), 5);
    }

    choose(play, {"Settings"});
    ASSERT_EQ(play.shows("Allow notifications?"), phone_app) << system;
    if (!phone_app) continue;
    choose(play, {"Allow notifications?"});
    EXPECT_TRUE(play.shows("No way!"));
    // After the restart the refusal must still hold, and the 3D offer must not come up a second
    // time.
    start_again(play);
    EXPECT_FALSE(play.state().allow_push);
    EXPECT_TRUE(play.shows("Enter Garden"));
  }
}

TEST(Platforms, ASmallScreenIsGreetedOnceAndGetsTheGardenHintsAgain) {
  Options options = seasoned_options(View::flat);
  // Two greetings are pending, yet one run of five pages is all that is read before the restart,
  // and none may come up after it.
  options.shown(Hint::small_screen) = options.shown(Hint::phone_3d) = false;
  AtTheTitle play({.platform = kAndroid, .display = {640, 360}}, options);
  EXPECT_FALSE(play.shows("Enter Garden"));
  EXPECT_EQ(read_to_the_end(play), 5);

  start_again(play);
  EXPECT_TRUE(play.shows("Enter Garden"));
  // Of the nine flags only the one at index 7 is set; the others are cleared, so those hints can
  // be shown again.
  EXPECT_EQ(play.state().tutorial_shown,
            (std::array{false, false, false, false, false, false, false, true, false}));
}

/// From a phone held upright, or on its side under a browser's bar, to two screens side by side.
constexpr std::array<Pixels, 8> kOddWindows{{{800, 480},
                                             {2400, 1080},
                                             {3840, 1080},
                                             {3840, 2160},
                                             {1080, 1920},
                                             {1280, 720},
                                             {915, 360},
                                             {1001, 333}}};

class MenuInAnyWindow : public testing::TestWithParam<Pixels> {};

TEST_P(MenuInAnyWindow, EveryScreenStaysWholeInsideTheWindow) {
  // Both systems use the same window shapes. Back returns to the title after each screen, because
  // the next one can only be reached from there.
  for (const Platform platform : {Platform{System::gnu_linux}, kAndroid}) {
    AtTheTitle play({.platform = platform, .display = GetParam()});
    play.wait(2);
    EXPECT_THAT(play.layout_faults(), testing::IsEmpty()) << "on the main screen";
    for (const std::string_view screen : {"Settings", "What's new?"}) {
      choose(play, {screen});
      EXPECT_THAT(play.layout_faults(), testing::IsEmpty()) << "on " << screen;
      choose(play, {"Back"});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuInAnyWindow, testing::ValuesIn(kOddWindows));

TEST(OldTitle, ItsBandsSpanTheSceneAndTheArrowKeysResizeThem) {
  struct Case {
    Key held;
    double y;
    Scene scene;
    bool ends;
  };
  // Without an arrow, 200 enters the garden, 535 ends the game, and 5 and 300 do nothing. One
  // arrow press moves the edges: after up, 207 enters the garden; after down, 204 does not; after
  // right, 180 ends the game.
  for (const Case& each : {Case{Key::other, 200, Scene::DezeGarden, false},
                           {Key::other, 5, Scene::MainMenu, false},
                           {Key::other, 300, Scene::MainMenu, false},
                           {Key::other, 535, Scene::MainMenu, true},
                           {Key::right, 100, Scene::MainMenu, false},
                           {Key::right, 180, Scene::MainMenu, true},
                           {Key::up, 207, Scene::DezeGarden, false},
                           {Key::down, 204, Scene::MainMenu, false}}) {
    // A new game for each case, since an earlier arrow press would leave the bands resized.
    AtTheTitle play;
    play.enter(Scene::MainMenu);
    play.key(each.held);
    // The case gives a height in the scene, and taking off the top of the view turns it into one
    // in the window. The tap is far to the right because the bands must reach across.
    play.tap(Vec2(900, each.y - play.world().view.top));

    EXPECT_EQ(play.game().scene(), each.scene) << each.y;
    EXPECT_EQ(play.has_ended(), each.ends) << each.y;
  }
}

}  // namespace
}  // namespace radidode
