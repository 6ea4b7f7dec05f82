/*
 * Runs a World frame by frame and compares the order of its events with a list. Probes write the
 * events they watch into a shared log, and the actions attached to them change the world in the
 * middle of a phase. The fixture is also the world's Director, so scene changes land in the same
 * log. Movement tests read positions and velocities instead.
 */
#include "engine/world.h"

#include <functional>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "engine/draw_list.h"
#include "engine/test_atlas.h"

namespace radidode {
namespace {

using Log = std::vector<std::string>;
using testing::ElementsAre;

enum class Timer { first, second };

/// Logs the events it is told to watch, and runs what the test has attached to them.
class Probe : public Entity {
 public:
  Probe(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

  void watch(
      const std::string& event, std::function<void()> action = [] {}) {
    // Watching an event again replaces its action.
    watched_[event] = std::move(action);
  }

 private:
  void note(const std::string& event) {
    const auto entry = watched_.find(event);
    if (entry == watched_.end()) return;
    // Logged before the action runs, so whatever the action causes appears after it.
    log_.push_back(name_ + " " + event);
    entry->second();
  }

  void destroyed() override { note("destroyed"); }
  void scene_end() override { note("scene_end"); }
  void begin_step() override { note("begin"); }
  void timer_fired(TimerId /*timer*/) override { note("timer"); }
  void key_events() override { note("keys"); }
  void pointer_events() override { note("pointer"); }
  void step() override { note("step"); }
  void animation_end() override { note("animation"); }
  void collisions() override { note("collisions"); }
  void end_step() override { note("end"); }
  void draw(DrawList& /*out*/) override { note("draw"); }
  void draw_gui(DrawList& /*out*/) override { note("gui"); }

  Log& log_;
  std::string name_;
  std::map<std::string, std::function<void()>> watched_;
};

struct Wall : Entity, Solid {};

class WorldTest : public testing::Test, public Director {
 protected:
  void build_scene(int scene) override { log.push_back("scene " + std::to_string(scene)); }
  void setup_camera(DrawList& /*out*/) override {}

  Probe& probe(const std::string& name, std::initializer_list<const char*> events = {}) {
    // Without events the probe lives and moves but logs nothing.
    auto& spawned = world.spawn<Probe>({}, log, name);
    for (const char* event : events) spawned.watch(event);
    return spawned;
  }

  Log run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.run_frame(out);
    // Hands over the log and empties it, so each call reports only what happened since the last
    // one.
    return std::exchange(log, {});
  }

  Log log;
  Atlas atlas = test_atlas();
  DrawList out{atlas};
  // Declared last so that it is destroyed first: its probes hold a reference to the log, and it
  // was given the atlas.
  World world{*this, atlas};
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
  // Watched in reverse, so the order in the log can only come from the world.
  probe("a", {"gui", "draw", "end", "collisions", "step", "pointer", "keys", "timer", "begin"})
      .set_timer(Timer::first, 1);
  EXPECT_THAT(run(), ElementsAre("a begin", "a timer", "a keys", "a pointer", "a step",
                                 "a collisions", "a end", "a draw", "a gui"));
}

TEST_F(WorldTest, DrawsGoByFallingDepthThenCreationAndSkipTheHidden) {
  probe("near", {"draw"}).depth = -5;
  probe("first", {"draw"});
  probe("second", {"draw"});
  probe("hidden", {"draw"}).visible = false;
  probe("far", {"draw"}).depth = 5;
  EXPECT_THAT(run(), ElementsAre("far draw", "first draw", "second draw", "near draw"));
}

TEST_F(WorldTest, ATimerSetByAnotherTimerWaitsForTheNextFrame) {
  Probe& early = probe("early");
  Probe& late = probe("late", {"timer"});
  // The late probe was created after the early one, so a timer set here could still come up in the
  // same phase. It must not.
  early.watch("timer", [&] { late.set_timer(Timer::second, 1); });
  early.set_timer(Timer::first, 3);
  EXPECT_THAT(run(2), ElementsAre());
  EXPECT_THAT(run(), ElementsAre("early timer"));
  // Five frames bring one entry, because a timer fires once and is then spent.
  EXPECT_THAT(run(5), ElementsAre("late timer"));
}

TEST_F(WorldTest, ANewcomerIsFoundAtOnceAndGetsEventsFromTheNextPhase) {
  probe("parent").watch("step", [&] {
    probe("child", {"step", "end"});
    // Searches find the child at once, although its own step does not run in this phase.
    EXPECT_EQ(world.count<Probe>(), 2);
  });
  EXPECT_THAT(run(), ElementsAre("parent step", "child end"));
}

TEST_F(WorldTest, TheDestroyedVanishFromEventsSearchesAndHandles) {
  Probe& hunter = probe("hunter");
  const Handle<Probe> prey = probe("prey", {"step", "destroyed"});
  hunter.watch("step", [&] {
    // The hunter steps first, so the prey is gone before its turn. In the second frame the handle
    // is empty and the test skips the call.
    if (prey) prey->destroy();
    EXPECT_EQ(world.count<Probe>(), 1);
  });
  EXPECT_THAT(run(2), ElementsAre("hunter step", "prey destroyed", "hunter step"));
}

TEST_F(WorldTest, FreezingStopsTimersAndHidesFromSearches) {
  probe("a", {"timer"}).set_timer(Timer::first, 2);
  run();
  world.freeze_all<Probe>();
  EXPECT_THAT(run(10), ElementsAre());
  EXPECT_FALSE(world.exists<Probe>());
  world.unfreeze_all();
  // One of the two frames had passed before the freeze. The ten frozen ones do not count, so a
  // single frame is enough.
  EXPECT_THAT(run(), ElementsAre("a timer"));
}

TEST_F(WorldTest, ASceneSwitchEndsTheFrameAndTheSceneButDestroysNothing) {
  const Handle<Probe> old = probe("a", {"gui", "scene_end", "destroyed"});
  old->watch("step", [&] { world.switch_scene(7); });
  // The scene is drawn once more before it ends, and no "destroyed" is logged although the probe
  // watches for it.
  EXPECT_THAT(run(), ElementsAre("a step", "a gui", "a scene_end", "scene 7"));
  EXPECT_FALSE(old);

  probe("b", {"scene_end"});
  world.switch_scene(8);
  world.end_game();
  // Ending the game overrides the scene asked for just before: scene 8 is not built, and the probe
  // hears of the end once.
  EXPECT_THAT(run(2), ElementsAre("b scene_end"));
  EXPECT_TRUE(world.has_ended());
}

TEST_F(WorldTest, AnAnimationEndsOncePerRound) {
  Probe& animated = probe("a", {"animation"});
  animated.sprite = kSquare;
  animated.frame_speed = 0.5;
  EXPECT_THAT(run(7), ElementsAre());
  // Four frames at half a frame per step make a round of eight steps, so the ends fall on steps 8
  // and 16.
  EXPECT_THAT(run(9), ElementsAre("a animation", "a animation"));
}

TEST_F(WorldTest, FrictionStopsWithoutReversingAndGravityPullsDown) {
  Probe& backwards = probe("backwards");
  backwards.speed = -3;
  backwards.friction = 1;
  Probe& thrown = probe("thrown");
  thrown.set_velocity({2, -5});
  thrown.gravity = 1;
  run(9);
  // Friction acts before the move: the steps are -2, -1 and 0, which add up to -3.
  EXPECT_EQ(backwards.position(), Vec2(-3, 0));
  // The vertical speed runs from -4 to 4 over nine frames and adds up to 0, while x gains 2 each
  // time.
  EXPECT_NEAR(distance_between(thrown.position(), {18, 0}), 0, 1e-9);
}

TEST_F(WorldTest, ABounceReflectsOnlyTheBlockedAxis) {
  // The wall is 1000 high, so a ball that moves 3 down per frame cannot get round its end in 20
  // frames.
  world.spawn<Wall>({40, 0}).hit_box = Rect{0, -500, 10, 500};
  Probe& ball = probe("ball");
  ball.sprite = kRound;
  ball.set_velocity({4, 3});
  ball.watch("collisions", [&] {
    // Turns round only when something solid is in the way; without the test it would be asked to
    // bounce in every frame.
    if (!ball.place_free(ball.position())) ball.bounce_off_solids();
  });
  run(20);
  EXPECT_NEAR(distance_between(ball.velocity(), {-4, 3}), 0, 1e-9);
  EXPECT_LT(ball.x, 0);
}

TEST_F(WorldTest, APathGivesExactHeadingsAndStopsOrLoops) {
  const Path corner({{0, 0}, {10, 0}, {10, -10}});
  Probe& runner = probe("runner");
  runner.start_path(corner.starting_at({100, 100}), PathEnd::stop);
  Probe& circler = probe("circler");
  circler.start_path(corner, PathEnd::restart);
  runner.speed = circler.speed = 5;
  run(3);
  // After 15 units the runner is past the corner at 10 and heads straight up.
  EXPECT_EQ(runner.direction, 90);
  run(2);
  // Five frames cover 25 units of a path of 20. The runner stops exactly at its end, and the
  // circler carries the remaining 5 into the next round.
  EXPECT_EQ(runner.position(), Vec2(110, 90));
  EXPECT_FALSE(runner.is_on_path());
  EXPECT_EQ(circler.position(), Vec2(5, 0));
}

}  // namespace
}  // namespace radidode
