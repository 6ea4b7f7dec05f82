/*
 * Runs playtest scripts against a live driver and checks both what they print and what the game
 * felt. The fixture enters a plain scene, feeds script text to the runner and returns its output,
 * while a probe entity records the clicks, typing and held keys that reach it. State carries over
 * from one run to the next within a test. The last test leaves scripts aside and restarts the
 * driver directly.
 */
#include "playtest/script.h"

#include <sstream>

#include <gmock/gmock.h>

#include "core/game_entity.h"

namespace radidode {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

/// Labels itself in the scene, and notes what the player does.
class Probe : public GameEntity {
 public:
  std::vector<Vec2> clicks;
  std::string typed;
  int left_alt_frames = 0;

 private:
  void step() override {
    if (input().left().released) clicks.push_back(input().pointer());
    // Counts frames in which the key is down, not presses.
    if (input().held(Key::alt)) ++left_alt_frames;
    typed += input().typed();
  }
  void draw_gui(DrawList& out) override {
    // The line break shows up in scripts as a single #, so this label reads two#lines.
    out.text("two\r\nlines", position(), TextStyle{}.centred());
  }
};

class Script : public testing::Test {
 protected:
  Script() { driver.enter(Scene::ShaderTest); }

  Probe& add_probe(Vec2 at) { return driver.world().spawn<Probe>(at); }
  std::string run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    // Holds the outcome of the latest run only; each run overwrites it.
    succeeded = run_script(driver, in, out);
    return out.str();
  }

  Driver driver{{.display = {1920, 1080}}};
  bool succeeded = false;
};

TEST_F(Script, OnlySomeCommandsRunFramesAndTheClockGoesWithThem) {
  const std::string out =
      run("clock 2028-02-29T23:59:59\nmove 1 2\npress right\nrelease right\nwheel up\ntouch 9 5 5\n"
          "lift 9\nkeydown A\nkeyup A\nanswer yes\n\nwait 52\ntap\nkey Left\nstatus\n");

  EXPECT_TRUE(succeeded) << out;
  // Thirteen commands before the status answer ok, and the blank line answers nothing. Of the 61
  // frames, 52 come from the wait.
  EXPECT_THAT(out, MatchesRegex("(ok\n){13}status scene=ShaderTest frame=61 coins=500 3d=1 "
                                "entities=[0-9]+ draws=[0-9]+\nok\n"));
  // One second past 23:59:59 on a leap day is midnight on 1 March.
  EXPECT_EQ(driver.host().now(), DateTime::from_local({2028, 3, 1}));
}

TEST_F(Script, ReadsTheScreenAndActsOnIt) {
  add_probe({100, 200});
  const Probe& last = add_probe({300.5, 400});

  // The wait runs a frame, so that the labels have been drawn before they are read.
  EXPECT_THAT(run("wait 1\ntexts"), HasSubstr("text 100 200 two#lines\n"));
  EXPECT_EQ(run("list Probe"), "entity 100 200 0\nentity 300.5 400 0\nok\n");
  // A part of a label is enough for expect, even across its line break. Both probes bear the label
  // clicked, and the later one gets the click. The second space after type belongs to the text,
  // and the carriage return after the key's name is ignored.
  run("expect o#l\nabsent three\nclick two#lines\ntype  é b\nkey Left Alt\r\n");

  EXPECT_TRUE(succeeded);
  ASSERT_EQ(last.clicks.size(), 1U);
  EXPECT_LT(distance_between(last.clicks[0], last.position()), 0.01);
  EXPECT_EQ(last.typed, " é b");
  EXPECT_EQ(last.left_alt_frames, 1);
}

TEST_F(Script, AimsAtAnEntityInEitherView) {
  for (const bool in_3d : {false, true}) {
    driver.enter(Scene::ShaderTest);
    driver.state().use_3d = in_3d;
    add_probe({0, 0});
    add_probe({400, 300});
    // Entities are counted from 0, so Probe 1 is the second, at 400, 300. The first wait gives the
    // change of view time to take hold.
    run("wait 5\naim Probe 1\nwait 3");

    ASSERT_EQ(driver.state().D3D_Enable, in_3d);
    const Vec2 reached = in_3d ? driver.state().ground_pointer() : driver.game().view_pointer();
    EXPECT_LT(distance_between(reached, {400, 300}), 0.5) << in_3d;
  }
}

TEST_F(Script, AFaultyCommandSaysWhyDoesNothingAndLetsTheRestRun) {
  const std::string before = run("status");
  for (const std::string line :
       {"dance", "wait", "wait -1", "wait 1.5", "wait 3 4", "tap 1", "move 1 nan", "press both",
        "touch 10 1 1", "key Nonsense", "aim Probe", "click Nowhere", "expect Nowhere",
        "absent shader", "scene Nowhere", "clock 2027-02-29T10:00:00", "shot /no/such/place.png"}) {
    const std::string out = run(line + "\nstatus");

    EXPECT_FALSE(succeeded) << line;
    EXPECT_THAT(out, StartsWith("error: ")) << line;
    // The status, frame number included, must read as it did before, so a faulty command ran no
    // frame.
    EXPECT_THAT(out, EndsWith(before)) << line;
  }
}

TEST_F(Script, StopsWhenTheGameEnds) {
  // The unknown command after quit would print an error if it were still read.
  EXPECT_EQ(run("quit\ndance"), "ended\n");
  EXPECT_TRUE(succeeded);
}

TEST(Driver, ARestartKeepsOnlyWhatWasSaved) {
  Driver driver;
  driver.state().coins = 700;
  driver.quit();
  driver.restart();
  // These coins are set without quitting, so the restart falls back to the 700 that quit had
  // saved.
  driver.state().coins = 900;
  driver.restart();

  EXPECT_EQ(driver.state().coins, 700);
}

}  // namespace
}  // namespace radidode
