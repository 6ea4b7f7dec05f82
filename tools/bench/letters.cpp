// What new letters cost the frame that first shows them: a name typed in one go, in letters that
// the game's own typeface lacks, drawn from the machine's fonts.

#include <algorithm>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/screen.h"
#include "engine/draw_list.h"
#include "services/keyboard/keyboard.h"
#include "support/playthrough.h"

namespace radidode::bench {
namespace {

/// This thread's own time, which other work on a busy machine hardly changes; the rasteriser's
/// threads are left out, but letters are made on this one.
double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

constexpr int kNames = 10;
constexpr int kFramesAfterTyping = 12;

/// Never the same letters twice in a run, so that every name is new to the pages.
class Ideographs {
 public:
  std::string next(int count) {
    std::string letters;
    // All of them three bytes long in UTF-8.
    for (int i = 0; i < count; ++i, ++next_) {
      letters += static_cast<char>(0xe0 | (next_ >> 12));
      letters += static_cast<char>(0x80 | ((next_ >> 6) & 0x3f));
      letters += static_cast<char>(0x80 | (next_ & 0x3f));
    }
    return letters;
  }

 private:
  char32_t next_ = U'\u4e00';
};

Ideographs& ideographs() {
  static Ideographs each;
  return each;
}

/// Each iteration is one name, typed onto the end of the last; its time is the longest of the
/// frames after it was typed, in this thread's time.
void new_letters(benchmark::State& state) {
  Playthrough play(quiet_save(), View::flat, {.display = kScreenSize});
  Screen screen;
  play.state().playerName.clear();
  play.state().playerNameChosen = false;
  play.world().spawn<Keyboard>({});
  play.wait(2);
  screen.show(play.game().picture());

  double worst = 0;
  const int length = static_cast<int>(state.range(0));
  for ([[maybe_unused]] auto each : state) {
    play.type(ideographs().next(length));
    double longest = 0;
    for (int frame = 0; frame < kFramesAfterTyping; ++frame) {
      const double start = thread_seconds();
      play.wait(1);
      screen.show(play.game().picture());
      longest = std::max(longest, thread_seconds() - start);
    }
    state.SetIterationTime(longest);
    worst = std::max(worst, longest);
  }
  state.counters["worst_ms"] = worst * 1000;
}

/// The pixels that a letter drawn at that scale and shift touches, and how many of them are
/// neither ink nor background.
struct Edges {
  long edge = 0;
  long touched = 0;
};

Edges edges_of(Screen& screen, DrawList& out, std::string_view letter, double scale, double shift) {
  out.begin_frame(kScreenSize);
  out.use_window();
  out.text(letter, {40 + shift, shift}, {.scale = scale, .paint = kWhite});
  Edges found;
  for (const Image::Rgba& pixel : screen.capture(out.picture()).pixels) {
    found.touched += pixel[0] > 0 ? 1 : 0;
    found.edge += pixel[0] > 0 && pixel[0] < 255 ? 1 : 0;
  }
  return found;
}

/// How sharp letters from the machine's fonts are, drawn large: the share of the pixels that they
/// touch which are neither ink nor background, over several sizes and places between pixels. The
/// baked "H" is the measure.
void letter_edges(benchmark::State& state) {
  constexpr std::string_view kLetters[] = {"H", "Ж", "Ω", "好", "龍", "あ"};
  constexpr double kScales[] = {9, 12, 15};
  constexpr double kShifts[] = {0, 0.25, 0.5, 0.75};
  Screen screen;
  DrawList out{Assets::installed().atlas};
  for ([[maybe_unused]] auto each : state) {
    for (const std::string_view letter : kLetters) {
      Edges all;
      for (const double scale : kScales) {
        for (const double shift : kShifts) {
          const Edges found = edges_of(screen, out, letter, scale, shift);
          all.edge += found.edge;
          all.touched += found.touched;
        }
      }
      state.counters[std::string(letter)] =
          100.0 * double(all.edge) / double(std::max(all.touched, 1L));
    }
  }
}

BENCHMARK(new_letters)->Arg(0)->Arg(12)->Arg(20)->Iterations(kNames)->UseManualTime();
BENCHMARK(letter_edges)->Iterations(1);

}  // namespace
}  // namespace radidode::bench
