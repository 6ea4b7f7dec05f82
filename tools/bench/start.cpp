// From the start of the process to its first frame, and the memory that it comes to hold.

#include "bench/start.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/memory.h"
#include "bench/screen.h"
#include "platform/sdl/desktop_host.h"
#include "scenes/scenes.h"
#include "support/crowded_garden.h"
#include "support/scratch_folder.h"

namespace radidode::bench {
namespace {

// Given to the host, and also the name of the folder under XDG_DATA_HOME that the benchmark fills
// for it.
constexpr const char* kTitle = "Radidode";

constexpr std::size_t kFramesAtAStop = 15;
constexpr std::array kTour{Scene::DezeGarden, Scene::MiniGame1, Scene::MiniGame2,
                           Scene::MiniGame3,  Scene::MiniGame4, Scene::RaceRoom,
                           Scene::rm_Dojo,    Scene::DezeGarden};

/// Prints a line once the first frame shows, then looks into every minigame and leaves.
class Visit final : public Program {
 public:
  explicit Visit(Game& game) : game_(game) {}

  void run_frame() override {
    // frames_ is 1 at the start of the second call, when the first frame has been handed over for
    // drawing; glFinish waits for its pixels.
    if (frames_ == 1) {
      glFinish();
      std::putchar('\n');
      // The benchmark reads stdout through a pipe, where a newline alone does not empty the
      // buffer. Unflushed, the signal would arrive far too late.
      std::fflush(stdout);
    }
    // Call 15 gives stop 0 and call 30 stop 1. Call 135 gives stop 8, one past the end of the
    // tour, and quits.
    if (++frames_ % kFramesAtAStop == 0) move_on(frames_ / kFramesAtAStop - 1);
    game_.run_frame();
  }

  const Picture& picture() const override { return game_.picture(); }
  void suspend() override { game_.suspend(); }
  void quit() override { game_.quit(); }
  bool has_ended() const override { return game_.has_ended(); }

 private:
  void move_on(std::size_t stop) {
    if (stop == kTour.size()) return quit();
    game_.close(Overlay::main_menu);
    // Set before go_to, so that the race and the dojo find their contestants.
    game_.state.raceWith = game_.state.dojoWith = 1;
    game_.go_to(kTour.at(stop));
  }

  Game& game_;
  std::size_t frames_ = 0;
};

void prepare_player_folder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const PreparedFiles prepared(crowded_save(20), seasoned_options(View::solid));
  for (const auto& [name, text] : prepared.files.contents) std::ofstream(folder / name) << text;
}

void start(benchmark::State& state) {
  const ScratchFolder home;
  // The link is resolved here, because inside the shell it would name the shell. With exec the
  // game takes the shell's place, so no extra process stays around.
  const std::string command =
      fmt::format("XDG_DATA_HOME='{}' exec '{}' {}", home.path().string(),
                  std::filesystem::read_symlink("/proc/self/exe").string(), kVisitArgument);

  for ([[maybe_unused]] auto each : state) {
    // Written again before each launch and before the clock starts, so that changes a previous
    // visit made to these files do not carry over.
    prepare_player_folder(home.path() / kTitle);
    const auto begun = std::chrono::steady_clock::now();
    // pclose waits for the child to exit, so one visit is over before the next iteration begins.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> game(popen(command.c_str(), "r"), pclose);
    // Blocks until the newline from Visit::run_frame. EOF means that the child ended without
    // showing a frame.
    if (!game || std::fgetc(game.get()) == EOF) return state.SkipWithError("no first frame");
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - begun;
    state.SetIterationTime(waited.count());

    std::array<char, 32> megabytes{};
    // The second line comes from visit_garden after the tour, when the start-up time is already
    // taken. The counter keeps the last visit's figure.
    if (std::fgets(megabytes.data(), megabytes.size(), game.get()) != nullptr) {
      state.counters["resident_MB"] = std::strtod(megabytes.data(), nullptr);
    }
  }
}

BENCHMARK(start)->Iterations(5)->UseManualTime();

}  // namespace

void visit_garden() {
  sdl::DesktopHost host(Assets::installed(), kTitle, kScreenSize, kScreenSize);
  // Each of these objects uses the ones above it, and they are destroyed in reverse order.
  Scenes scenes;
  Game game(host, scenes);
  Visit visit(game);
  host.run(visit);
  // Printed after the run, so that the peak takes in every stop of the tour.
  fmt::print("{:.0f}\n", peak_resident_megabytes());
}

}  // namespace radidode::bench
