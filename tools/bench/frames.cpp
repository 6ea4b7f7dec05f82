// What a frame costs: its rules and DrawList alone, and whole, with its pixels.

#include <benchmark/benchmark.h>

#include "bench/screen.h"
#include "support/crowded_garden.h"

namespace radidode::bench {
namespace {

using benchmark::State;

// A game changes as it runs, so every run plays the same frames.
constexpr int kWarmUpFrames = 120;
constexpr int kRuleFrames = 600;
constexpr int kWholeFrames = 300;

constexpr int kUsualCrowd = 20;
constexpr HeadlessSettings kMachine{.display = kScreenSize};

// Both counters describe the last frame played, not an average. Four vertices make a quad, so 400
// vertices count as 100.
void count_drawing(State& state, Playthrough& play) {
  state.counters["draws"] = play.draw_calls();
  state.counters["quads"] = static_cast<double>(play.game().picture().vertices.size()) / 4;
}

// No Screen is made here, so the loop times the game's frame without any pixels. Building the save
// and warming up happen before the loop and stay off the clock.
void rules(State& state, View view) {
  Playthrough play(crowded_save(static_cast<int>(state.range(0))), view, kMachine);
  play.wait(kWarmUpFrames);
  for ([[maybe_unused]] auto each : state) play.wait(1);
  count_drawing(state, play);
}

// Brings the play to a scene in full swing. The garden only needs its warm-up; the other scenes
// are entered, and their start button is clicked only if the wait for it succeeds, because a click
// on a text that is not there is an error.
void start(Playthrough& play, Scene scene) {
  if (scene != Scene::DezeGarden) {
    // Set before any of these scenes is entered, so that the race and the dojo find a contestant
    // chosen; the minigames get the same values.
    play.state().raceWith = play.state().dojoWith = 1;
    play.enter(scene);
    if (play.wait_until([&] { return play.shows("Start Game!"); })) play.click("Start Game!");
  }
  play.wait(kWarmUpFrames);
}

void frame(State& state, Scene scene, View view) {
  Playthrough play(crowded_save(kUsualCrowd), view, kMachine);
  Screen screen;
  start(play, scene);
  screen.show(play.game().picture());  // Loads the pages.
  for ([[maybe_unused]] auto each : state) {
    // Nobody plays, so a minigame may soon be lost.
    if (play.game().scene() != scene || play.game().is_open(Overlay::game_over)) {
      // Starting again takes a scene change and 120 warm-up frames, none of which belong in the
      // time of a frame.
      state.PauseTiming();
      start(play, scene);
      state.ResumeTiming();
    }
    play.wait(1);
    // show waits for the pixels, so each iteration covers the rules, the DrawList and the drawing.
    screen.show(play.game().picture());
  }
  count_drawing(state, play);
}

// Shared by both views, so that their figures compare: crowds of 20, 200 and 1000, at 600 frames
// each. The argument arrives in rules as state.range(0).
void in_crowds(benchmark::internal::Benchmark* runs) {
  runs->Arg(kUsualCrowd)->Arg(200)->Arg(1000)->Iterations(kRuleFrames);
}

/// The rasteriser has threads of its own, whose work the CPU column then includes.
void whole(benchmark::internal::Benchmark* runs) {
  runs->Iterations(kWholeFrames)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(rules, 2d, View::flat)->Apply(in_crowds);
BENCHMARK_CAPTURE(rules, 3d, View::solid)->Apply(in_crowds);

BENCHMARK_CAPTURE(frame, garden_2d, Scene::DezeGarden, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, garden_3d, Scene::DezeGarden, View::solid)->Apply(whole);
BENCHMARK_CAPTURE(frame, minigame1_2d, Scene::MiniGame1, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, minigame1_3d, Scene::MiniGame1, View::solid)->Apply(whole);
BENCHMARK_CAPTURE(frame, minigame2, Scene::MiniGame2, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, minigame3, Scene::MiniGame3, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, minigame4, Scene::MiniGame4, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, race_2d, Scene::RaceRoom, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, race_3d, Scene::RaceRoom, View::solid)->Apply(whole);
BENCHMARK_CAPTURE(frame, dojo_2d, Scene::rm_Dojo, View::flat)->Apply(whole);
BENCHMARK_CAPTURE(frame, dojo_3d, Scene::rm_Dojo, View::solid)->Apply(whole);

}  // namespace
}  // namespace radidode::bench
