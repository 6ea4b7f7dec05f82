// What a save that no play could write costs: the first frame, which reads it, the slowest of the
// frames after it, and the memory. The peak is the process's, so run one at a time.

#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/memory.h"
#include "core/save/save_format.h"
#include "support/playthrough.h"

namespace radidode::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kRowsInAHugeList = 100'000;
constexpr std::size_t kLettersInAHugeName = 10'000'000;
constexpr int kBound = 1000;  // Of each list in the garden.
constexpr int kPackedGoods = 10'000;
constexpr std::size_t kLongestName = 1024;

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Vec2 spread(int i) { return {60 + (i * 37) % 840, 60 + (i * 53) % 420}; }

template <class Record>
void fill(std::vector<Row<Record>>& rows, int count, int salt) {
  for (int i = 1; i <= count; ++i) {
    Row<Record>& row = rows.emplace_back();
    row.x = spread(i * salt).x;
    row.y = spread(i * salt).y;
  }
}

/// One creature, selected, so that the stats panel shows its name.
std::string long_name() {
  SaveData save = quiet_save();
  Row<VazudRecord>& creature = save.garden.creatures.emplace_back();
  creature.name.assign(kLettersInAHugeName, 'a');
  return write_save(save);
}

/// Rows of a place and an id only, as small as a row can be.
std::string many_rows() {
  std::string rows = "[VazudData]\n";
  for (int i = 1; i <= kRowsInAHugeList; ++i) {
    rows += fmt::format("x{0}={1}\ny{0}={2}\nDezeNumber{0}={0}\n", i, spread(i).x, spread(i).y);
  }
  rows += fmt::format("Size={}\n", kRowsInAHugeList);
  std::string text = write_save(quiet_save());
  const std::string none = "[VazudData]\nSize=0\n";
  return text.replace(text.find(none), none.size(), rows);
}

/// As much as a save keeps of every list, each creature in the garden with the longest name.
std::string every_kind_at_the_bound() {
  SaveData save = quiet_save();
  GardenData& garden = save.garden;
  fill(garden.creatures, kBound, 1);
  for (Row<VazudRecord>& creature : garden.creatures) creature.name.assign(kLongestName, 'b');
  fill(garden.eggs, kBound, 5);
  for (Row<EggRecord>& egg : garden.eggs) egg.vtime = 100'000;  // None hatches meanwhile.
  fill(garden.fruit, kBound, 3);
  fill(garden.items, kBound, 7);
  fill(garden.tiles, kBound, 11);
  fill(garden.seeds, kBound, 13);
  fill(garden.fruit_bushes, kBound, 17);
  save.backpack.vazud_inventory.resize(kBound);
  save.backpack.fruit_inventory.resize(kPackedGoods);
  save.backpack.item_inventory.resize(kPackedGoods);
  return write_save(save);
}

void hostile_save(benchmark::State& state, std::string (*make)()) {
  PreparedFiles prepared(SaveData{}, seasoned_options(View::solid));
  const std::string text = make();
  state.counters["bytes"] = static_cast<double>(text.size());
  prepared.files.contents["savefile.ini"] = text;
  const Clock::time_point start = Clock::now();
  Driver play(prepared.files);
  state.counters["first_ms"] = milliseconds_since(start);
  play.game().close(Overlay::main_menu);

  double slowest = 0;
  for ([[maybe_unused]] auto each : state) {
    const Clock::time_point frame = Clock::now();
    play.wait(1);
    slowest = std::max(slowest, milliseconds_since(frame));
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["entities"] = play.world().count<Entity>();
  state.counters["peak_MB"] = peak_resident_megabytes();
}

BENCHMARK_CAPTURE(hostile_save, long_name, long_name)->Iterations(kFrames);
BENCHMARK_CAPTURE(hostile_save, many_rows, many_rows)->Iterations(kFrames);
BENCHMARK_CAPTURE(hostile_save, every_kind_at_the_bound, every_kind_at_the_bound)
    ->Iterations(kFrames);

}  // namespace
}  // namespace radidode::bench
