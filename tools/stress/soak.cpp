// radidode-soak FRAMES SEED [MM-DD]: random play through every scene, view and platform, checking
// the game's promises after every frame. It needs AddressSanitizer, which also counts the memory.
// Given a day of the year, it plays one garden all along, on that day.

#include <map>

#include <fmt/core.h>
#include <sanitizer/allocator_interface.h>

#include "core/save/save_format.h"
#include "creatures/deze.h"
#include "creatures/egg.h"
#include "garden/plots.h"
#include "stress/busy_save.h"
#include "stress/monkey.h"
#include "stress/soundness.h"

namespace radidode {
namespace {

constexpr long kLongestEpisode = 40'000;
constexpr int kMostEntities = 3000;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kMostHeap = 64 * kMegabyte;
/// A garden of 200 breeds no more, but those already in heat may still pair, one egg for two; the
/// rest is room for what the store sells.
constexpr int kMostInGarden = 400;

constexpr std::array<Platform, 6> kPlatforms{{{System::gnu_linux},
                                              {System::windows},
                                              {System::android},
                                              {System::ios},
                                              {System::tizen},
                                              {System::gnu_linux, true}}};

struct Tally {
  long frames = 0;
  long saves = 0;
  int most_entities = 0;
  int most_in_garden = 0;  ///< Creatures and eggs.
  std::size_t most_heap = 0;
  std::map<std::string, long> frames_by_place;
};

void check_frame(Driver& driver, Tally& tally) {
  const World& world = driver.world();
  ++tally.frames;
  ++tally.frames_by_place[fmt::format("{} {}", driver.game().traits().name,
                                      driver.state().D3D_Enable ? "3D" : "2D")];
  tally.most_entities = std::max(tally.most_entities, world.count<Entity>());
  tally.most_heap = std::max(tally.most_heap, __sanitizer_get_current_allocated_bytes());
  tally.most_in_garden = std::max(tally.most_in_garden, world.count<Deze>() + world.count<Egg>());

  require(driver.state().coins >= 0, "GP is never negative");
  require(tally.most_entities <= kMostEntities, "the number of entities is bounded");
  require(tally.most_heap <= kMostHeap, "memory is bounded");
  require(tally.most_in_garden <= kMostInGarden, "the garden stops breeding when it is full");
  if (!world.exists<GardenSection>()) return;  // They are laid in the garden's first frame.
  for (const Deze& creature : world.all<Deze>()) {
    require(creature.select_hand() || is_inside_plots(world, creature.position()),
            "no creature stands outside the plots");
  }
}

/// One installation, new or long played, on one platform.
void play_episode(std::uint64_t seed, std::optional<LocalTime> day, long until_frame,
                  Tally& tally) {
  HeadlessSettings settings{.seed = seed, .platform = kPlatforms[seed % kPlatforms.size()]};
  if (day) settings.clock = *day;
  MemoryFiles files;
  if (seed % 5 != 0) {
    files.contents["savefile.ini"] =
        write_save(busy_save(DateTime::from_local(settings.clock), 12));
  }
  Driver driver(files, settings);

  int checked_writes = 0;
  Monkey monkey(
      driver, seed,
      [&] {
        check_frame(driver, tally);
        if (std::exchange(checked_writes, files.replacements) == files.replacements) return;
        if (!files.contents.contains("savefile.ini")) return;
        require_sound_save(files.contents["savefile.ini"]);
        ++tally.saves;
      },
      day.has_value());
  while (tally.frames < until_frame) monkey.act();
}

void soak(long frames, std::uint64_t first_seed, std::optional<LocalTime> day) {
  const long episode =
      day ? frames : std::min(kLongestEpisode, frames / std::ssize(kPlatforms) + 1);
  Tally tally;
  for (std::uint64_t seed = first_seed; tally.frames < frames; ++seed) {
    fmt::print(stderr, "seed {} from frame {}\n", seed, tally.frames);
    play_episode(seed, day, tally.frames + episode, tally);
  }
  for (const auto& [place, count] : tally.frames_by_place) fmt::print("{:>9} {}\n", count, place);
  fmt::print(
      "{} frames, {} saves read back, at most {} entities, {} creatures and eggs, and {} MB "
      "of heap\n",
      tally.frames, tally.saves, tally.most_entities, tally.most_in_garden,
      tally.most_heap / kMegabyte);
}

/// Of "02-14": the morning of 14 February.
LocalTime morning_of(const std::string& month_and_day) {
  LocalTime morning = HeadlessSettings{}.clock;
  if (std::sscanf(month_and_day.c_str(), "%d-%d", &morning.month, &morning.day) != 2) {
    throw std::invalid_argument("a day is MM-DD");
  }
  return morning;
}

}  // namespace
}  // namespace radidode

int main(int argc, char** argv) try {
  if (argc != 3 && argc != 4)
    throw std::invalid_argument("usage: radidode-soak FRAMES SEED [MM-DD]");
  std::optional<radidode::LocalTime> day;
  if (argc == 4) day = radidode::morning_of(argv[3]);
  radidode::soak(std::stol(argv[1]), std::stoull(argv[2]), day);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
