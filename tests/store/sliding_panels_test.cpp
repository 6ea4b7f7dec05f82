#include "store/store_game.h"

namespace radidode {
namespace {

enum class Finger { mouse, touch };

struct Shape {
  Pixels display;
  bool in_browser = false;
};

constexpr Shape kShapes[] = {{{960, 540}}, {{1920, 1080}}, {{915, 360}, true}};

/// Taps at what the player sees while the side panels are still sliding. A press belongs to the
/// control it landed on as it was drawn, and a row buys only from a panel that stood still.
class SlidingPanels : public StoreGame {
 protected:
  void enter(const Shape& shape) {
    settings.display = shape.display;
    settings.platform.in_browser = shape.in_browser;
    enter_garden();
  }

  /// A tap as a player makes it: down for four frames, then up.
  void tap(Vec2 point, Finger finger) {
    if (finger == Finger::mouse) return play->tap(point);
    play->touch(0, point);
    play->wait(4);
    play->lift(0);
    play->wait(1);
  }
};

TEST_F(SlidingPanels, ATapDuringTheOpeningDoesOnlyWhatItsControlDoes) {
  for (const Shape& shape : kShapes) {
    for (const Finger finger : {Finger::mouse, Finger::touch}) {
      for (const std::string_view target : {"Close", "Fruit", "Vitamins"}) {
        for (const int frames_in : {1, 3, 4, 6, 10, 14}) {
          SCOPED_TRACE(testing::Message() << shape.display.x << "x" << shape.display.y << " "
                                          << (finger == Finger::mouse ? "mouse " : "touch ")
                                          << target << " " << frames_in << " frames in");
          enter(shape);
          play->click("Store");
          play->wait(frames_in);
          tap(where(target), finger);
          play->wait(kSlide);
          EXPECT_EQ(state().coins, 500);
        }
      }
    }
  }
}

TEST_F(SlidingPanels, ATapOnAStillCloseTabClosesTheStore) {
  for (const Shape& shape : kShapes) {
    enter(shape);
    use("Store");
    tap(where("Close"), Finger::touch);
    play->wait(kSlide);
    EXPECT_FALSE(state().vout);
    EXPECT_TRUE(play->shows("Whistle"));
  }
}

TEST_F(SlidingPanels, ARowTappedAsTheStoreLeavesOpensNothingBeneathIt) {
  for (const int frames_in : {1, 3, 6, 10}) {
    SCOPED_TRACE(frames_in);
    enter({{960, 540}});
    use("Store");
    const Vec2 first_price = where("15");
    play->click("Close");
    play->wait(frames_in);
    play->tap(first_price);
    play->wait(kSlide);
    EXPECT_FALSE(state().side_panel_out());
    EXPECT_EQ(state().coins, 500);
  }
}

TEST_F(SlidingPanels, APressFromTheGardenThatSlidesOntoTheStoreMovesNothingThere) {
  enter({{960, 540}});
  use("Store");
  const Vec2 first_price = where("15");
  play->move({600, 300});
  play->wait(1);
  play->press();
  play->glide({200, 120}, 10);
  play->glide({200, 420}, 20);
  play->release();
  play->wait(kSlide);
  EXPECT_EQ(where("15"), first_price);
  EXPECT_EQ(state().coins, 500);
}

/// A returning player in front of the title menu, with a store that flashes out on entry.
struct AtTheTitle : PreparedFiles, Driver {
  explicit AtTheTitle(const SaveData& save)
      : PreparedFiles(save, seasoned_options(View::flat)), Driver(files) {
    wait(20);
  }
};

TEST_F(SlidingPanels, ADoubleTapOnEnterGardenBuysNothing) {
  for (const int gap : {3, 5, 7, 10}) {
    SCOPED_TRACE(gap);
    AtTheTitle title(save);
    const std::vector<ShownText> texts = title.texts();
    const auto enter = std::find_if(texts.begin(), texts.end(), [](const ShownText& each) {
      return each.text == "Enter Garden";
    });
    ASSERT_NE(enter, texts.end());
    title.move(enter->centre);
    title.wait(1);
    for (int tap = 0; tap < 2; ++tap) {
      title.press();
      title.wait(4);
      title.release();
      title.wait(gap);
    }
    title.wait(30);
    EXPECT_FALSE(title.game().is_open(Overlay::main_menu));
    EXPECT_EQ(title.state().coins, 500);
  }
}

}  // namespace
}  // namespace radidode
