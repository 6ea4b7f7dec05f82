// A large garden to the text of its save file, and back.

#include <benchmark/benchmark.h>

#include "core/save/save_format.h"
#include "support/crowded_garden.h"

namespace radidode::bench {
namespace {

constexpr int kCreatures = 200;

void save_write(benchmark::State& state) {
  const SaveData save = crowded_save(kCreatures);
  for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(write_save(save));
}

void save_read(benchmark::State& state) {
  const std::string text = write_save(crowded_save(kCreatures));
  for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(read_save(text, {}));
  state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(save_write);
BENCHMARK(save_read);

}  // namespace
}  // namespace radidode::bench
