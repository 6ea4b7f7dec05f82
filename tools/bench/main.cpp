/*
 * Runs the benchmarks or, when the only argument is kVisitArgument, the tour of the game that the
 * start-up benchmark launches as a child process. The drivers are chosen before either, because
 * SDL and OpenGL look at these variables when they start up.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/start.h"

namespace {

/// The software rasteriser, with no desktop and no sound card, unless the caller says otherwise.
void choose_drivers() {
  constexpr int kOverwrite = 0;
  SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", kOverwrite);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", kOverwrite);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", kOverwrite);
}

}  // namespace

int main(int argc, char** argv) try {
  choose_drivers();
  // Tested before the benchmark library sees the arguments, which would report this one as
  // unrecognized.
  if (argc == 2 && argv[1] == radidode::bench::kVisitArgument) {
    radidode::bench::visit_garden();
    return EXIT_SUCCESS;
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
