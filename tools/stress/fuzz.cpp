// A libFuzzer target. An input is savefile.ini, a form feed, and options.ini. The game starts on
// them, plays a little in the garden and in one minigame, and must leave a sound save.

#include <cstring>

#include "core/save/save_format.h"
#include "playtest/driver.h"
#include "stress/busy_save.h"
#include "stress/soundness.h"

// libFuzzer defines this and ships no header for it, hence the declaration.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace radidode {
namespace {

constexpr char kBetweenFiles = '\f';

// clang-format off
constexpr std::array<std::string_view, 22> kAwkwardValues{
    "0", "1", "-1", "2", "7", "79", "103", "0.5", "-0", "1e-320", "255", "2147483647", "-2147483648",
    "1e10", "1e18", "1.7e308", "-1.7e308", "nan", "inf", "", "\"", "\"#\\\xff\xe2##\""};
// clang-format on

std::string sound_input() {
  // 9999 seconds are 2 h 46 min 39 s, which the game finds gone by when it starts on this save.
  const DateTime shortly_before =
      DateTime::from_local(HeadlessSettings().clock).plus_seconds(-9999);
  return write_save(busy_save(shortly_before, 2)) + kBetweenFiles + write_options({});
}

/// Byte mutations alone would rarely make a number that is well formed and absurd.
void spoil_a_value(std::string& text, Random& random) {
  // A search that starts after the last '=' finds nothing and is tried again. Text with no '=' at
  // all comes out unchanged once the tries run out.
  constexpr int kMostTries = 50;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const std::size_t equals = text.find('=', random.whole(0, static_cast<int>(text.size())));
    if (equals == std::string::npos) continue;
    // In the first line rfind gives npos, and npos + 1 wraps to 0, the start of the text.
    const std::size_t line = text.rfind('\n', equals) + 1;
    if (text.compare(line, std::strlen("DojoData"), "DojoData") == 0) continue;  // Half the file.
    // For "coins=12" at the start of the text, '=' is at 5 and the newline at 8, so 8 - 5 - 1 = 2
    // characters go. In a last line without a newline the count is huge, and replace stops at the
    // end of the text.
    text.replace(equals + 1, text.find('\n', equals) - equals - 1, random.pick(kAwkwardValues));
    return;
  }
}

void play(std::string_view input) {
  // Without a form feed the whole input is the save and the options are empty. The second min
  // below keeps substr from throwing then, as split + 1 would lie past the end.
  const std::size_t split = std::min(input.find(kBetweenFiles), input.size());
  MemoryFiles files;
  files.contents["savefile.ini"] = input.substr(0, split);
  files.contents["options.ini"] = input.substr(std::min(split + 1, input.size()));

  constexpr int kPastEveryCatchUp = 40;
  Driver driver(files);
  driver.game().close(Overlay::main_menu);
  driver.state().vsout = driver.state().backpack_out = true;
  driver.wait(kPastEveryCatchUp);

  if (const auto* creature = driver.world().first<VazudRecord>()) {
    driver.state().raceWith = driver.state().dojoWith = creature->vnumber;
  }
  // Seeded by the input's length alone, so an input that fails plays the same scene when it is run
  // again.
  driver.enter(Random(input.size())
                   .one_of({Scene::MiniGame1, Scene::MiniGame2, Scene::RaceRoom, Scene::rm_Dojo,
                            Scene::DezeGarden}));
  driver.game().close(Overlay::pause);
  driver.wait(5);
  driver.quit();
  require_sound_save(files.contents["savefile.ini"]);
}

}  // namespace
}  // namespace radidode

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing is caught here: a broken promise ends the process, and libFuzzer keeps the input as a
  // crash. The files live inside play(), so no run sees what another wrote.
  radidode::play({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  radidode::Random random(seed);
  if (random.one_in(3)) return LLVMFuzzerMutate(data, size, room);

  constexpr std::size_t kLeastWorthSpoiling = 1000;
  std::string text(data, data + size);
  // Short inputs give way to a generated save, since they hold few values to spoil.
  if (size < kLeastWorthSpoiling || random.one_in(20)) text = radidode::sound_input();
  for (int values = random.whole(1, 12); values > 0; --values)
    radidode::spoil_a_value(text, random);
  // copy() writes at most `room` bytes and returns how many, so text that has outgrown the buffer
  // is cut and the size still fits.
  return text.copy(reinterpret_cast<char*>(data), room);
}
