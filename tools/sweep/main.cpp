// Visits every screen in one window shape, on one platform and in one view, and writes a contact
// sheet of them with each fault outlined in red. Prints the faults; fails if there are any.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>

#include <fmt/core.h>

#include "core/save/save_format.h"
#include "core/ui/turn_prompt.h"
#include "platform/common/image.h"
#include "playtest/layout_faults.h"
#include "playtest/words.h"
#include "sweep/screens.h"

namespace radidode {
namespace {

constexpr const char* kUsage =
    "usage: radidode-sweep --display 960x540 --platform linux|android|browser --view flat|solid "
    "--out DIR [--only SCREEN, also kept whole]";

// Holds the area rather than the sides, so that upright and wide windows get pictures of like
// size.
constexpr double kThumbArea = 420 * 236;  ///< Of a picture on the sheet, in any shape.
constexpr int kSheetWidth = 2600;
constexpr int kGap = 8;
constexpr Image::Rgba kFaultColor{255, 40, 40, 255};
constexpr Image::Rgba kBackground{40, 40, 40, 255};
/// The title, the phone turned upright: the prompt is judged through the whole of its turn.
constexpr std::string_view kTurnPromptScreen = "turn-prompt";

// What the command line asks for. `platform_name` only goes into labels and file names, while
// `settings.platform` is what the game runs on. An empty `only` means every screen.
struct Sweep {
  HeadlessSettings settings;
  std::string platform_name = "linux";
  bool solid = false;
  std::filesystem::path out;
  std::string only;
};

// Draws the frame inwards from the edges of `area`, with the right and bottom edges included: at
// top 10 and thickness 2 it fills rows 10 and 11. Points outside the image are dropped, so an area
// may lie partly or wholly off the picture.
void outline(Image& image, const Rect& area, int thickness) {
  const auto put = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= image.size.x || y >= image.size.y) return;
    image.pixels[static_cast<std::size_t>(y) * image.size.x + x] = kFaultColor;
  };
  const int left = static_cast<int>(area.left), right = static_cast<int>(area.right);
  const int top = static_cast<int>(area.top), bottom = static_cast<int>(area.bottom);
  for (int t = 0; t < thickness; ++t) {
    for (int x = left; x <= right; ++x) put(x, top + t), put(x, bottom - t);
    for (int y = top; y <= bottom; ++y) put(left + t, y), put(right - t, y);
  }
}

/// Averages the pixels that fall in each pixel of the smaller picture.
Image shrink(const Image& image, Pixels size) {
  Image small{size, std::vector<Image::Rgba>(static_cast<std::size_t>(size.x) * size.y)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // From 960 to 420 wide, column 0 averages source columns 0 and 1, and column 1 averages 2
      // and 3. Each range starts where the last one ended, so no source pixel is skipped. The max
      // keeps at least one pixel in the range when the target is larger than the source, so
      // `count` is never 0.
      const int x0 = x * image.size.x / size.x,
                x1 = std::max(x0 + 1, (x + 1) * image.size.x / size.x);
      const int y0 = y * image.size.y / size.y,
                y1 = std::max(y0 + 1, (y + 1) * image.size.y / size.y);
      std::array<long, 4> sum{};
      for (int v = y0; v < y1; ++v) {
        for (int u = x0; u < x1; ++u) {
          const Image::Rgba& pixel = image.at(u, v);
          for (std::size_t c = 0; c < 4; ++c) sum[c] += pixel[c];
        }
      }
      const long count = static_cast<long>(x1 - x0) * (y1 - y0);
      Image::Rgba& out = small.pixels[static_cast<std::size_t>(y) * size.x + x];
      for (std::size_t c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return small;
}

// Does not check bounds: the picture must fit on the sheet at `at`. run() sees to that by
// shrinking each picture to its cell.
void paste(Image& sheet, const Image& picture, Pixels at) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      sheet.pixels[static_cast<std::size_t>(at.y + y) * sheet.size.x + at.x + x] = picture.at(x, y);
    }
  }
}

/// As the player left the game: a window dragged to its size stays so whatever the display
/// choice, and 3D switched on in the settings is on, though a phone starts every game in 2D.
void set_up(Driver& play, const Sweep& sweep, Pixels window) {
  play.wait(1);
  play.host().window().resize_by_player(window);
  play.wait(1);
  // Goes through the menus as a player would, and only if 3D is not on already.
  if (sweep.solid && !play.state().D3D_Enable) {
    play.wait(10);
    play.click("Settings");
    play.wait(2);
    play.click("Enable 3D?");
    play.wait(2);
    play.click("Back");
    play.wait(2);
  }
  // Checks both ways, as a flat sweep must not run in 3D either. visit() turns the exception into
  // a fault of the screen.
  if (play.state().D3D_Enable != sweep.solid) {
    throw PlaytestError(fmt::format("3D stays {}", play.state().D3D_Enable ? "on" : "off"));
  }
}

/// A phone held upright, too narrow for the garden's words, shows only the prompt to turn it.
bool asks_to_turn(const Sweep& sweep) {
  // Off the desktop, 360x800 asks to turn. 720x1280 does not, since the width must be below 720,
  // nor does 800x360, which is not upright.
  constexpr int kLeastWidth = 720;
  const Pixels window = sweep.settings.display;
  return !sweep.settings.platform.is_desktop() && window.y > window.x && window.x < kLeastWidth;
}

/// Whether the prompt to turn the phone lies over all else, or shows at all.
std::optional<Fault> prompt_fault(Driver& play, bool wanted) {
  const Picture& picture = play.game().picture();
  // The prompt is known by its exact words, which depend on the platform.
  const std::string_view words = turn_prompt_words(play.host().platform());
  const auto prompt = std::find_if(picture.texts.begin(), picture.texts.end(),
                                   [&](const ShownText& text) { return text.text == words; });
  if (!wanted && prompt != picture.texts.end()) {
    return Fault{"it asks to turn the phone, in a window that shows the garden readably", {}};
  }
  // A prompt on the same layer as `covers` still counts as uncovered; only a lower one is a fault.
  if (wanted && (prompt == picture.texts.end() || prompt->layer < picture.covers)) {
    return Fault{"it does not ask to turn the phone, or something covers the prompt", {}};
  }
  return std::nullopt;
}

/// What the window became on the way, which would make the set show another shape.
std::optional<Fault> other_window(Driver& play, const Sweep& sweep) {
  // By now visit() has set the window to `display`, so any other size came about on the way to the
  // screen.
  const Pixels size = play.host().window().size();
  if (size == sweep.settings.display) return std::nullopt;
  return Fault{fmt::format("the window became {}x{}", size.x, size.y), {}};
}

/// The prompt judged at every moment of its turning picture, each fault once.
std::vector<Fault> whole_turn_faults(Driver& play) {
  // Looks 36 times, every 5 frames. Faults are matched by their words alone, so the areas kept are
  // those of the first moment each was seen.
  constexpr int kCycle = 180, kStep = 5;
  std::vector<Fault> faults;
  for (int frame = 0; frame < kCycle; frame += kStep) {
    for (Fault& fault : play.layout_faults()) {
      const bool known = std::any_of(faults.begin(), faults.end(),
                                     [&](const Fault& seen) { return seen.what == fault.what; });
      if (!known) faults.push_back(std::move(fault));
    }
    play.wait(kStep);
  }
  return faults;
}

/// Each page of the hint showing, judged once it has slid in; the picture kept is the last page.
std::vector<Fault> every_page_faults(Driver& play) {
  constexpr int kSlideIn = 15;
  // A bound, so that a hint that always offers "Next" becomes a fault and not an endless loop.
  // With 3 pages the loop returns on the third, where "Next" is gone, and so leaves that page
  // showing for the screenshot.
  constexpr int kMostPages = 12;
  std::vector<Fault> faults;
  for (int page = 1; page <= kMostPages; ++page) {
    for (Fault& fault : play.layout_faults()) {
      fault.what = fmt::format("page {}: {}", page, fault.what);
      faults.push_back(std::move(fault));
    }
    if (!play.shows("Next")) return faults;
    play.click("Next");
    play.wait(kSlideIn);
  }
  faults.push_back({"its pages do not end", {}});
  return faults;
}

/// A set that asks to turn the phone reaches each screen with the phone on its side, then
/// turns it upright, where only the prompt shows: that is what is judged.
std::vector<Fault> visit(Driver& play, const Screen& screen, const Sweep& sweep) {
  // Whatever is thrown on the way becomes a fault, so one screen out of reach does not end the
  // sweep, and its picture shows how far the game got.
  try {
    const Pixels window = sweep.settings.display;
    const bool turned = asks_to_turn(sweep);
    // For a display of 360x800 the game is first played at 800x360, where the buttons can be
    // reached, and turned only after that.
    set_up(play, sweep, turned ? Pixels{window.y, window.x} : window);
    screen.reach(play);
    if (turned) {
      play.host().window().resize_by_player(window);
      play.wait(2);
    }
    // The turn prompt comes first because it has to be watched over time. Pages are turned only if
    // the phone was not, as "Next" is out of sight under the prompt.
    std::vector<Fault> faults = screen.name == kTurnPromptScreen ? whole_turn_faults(play)
                                : (screen.hint || screen.paged) && !turned
                                    ? every_page_faults(play)
                                    : play.layout_faults(screen.scrolls_sideways);
    if (auto prompt = prompt_fault(play, turned)) faults.push_back(*prompt);
    if (auto changed = other_window(play, sweep)) faults.push_back(*changed);
    return faults;
  } catch (const std::exception& error) {
    return {{fmt::format("cannot reach it: {}", error.what()), {}}};
  }
}

// Scales both sides alike to about kThumbArea: 960x540 becomes 419x236 and 360x800 becomes
// 211x469. The max keeps a very long, thin window from getting a side of 0.
Pixels thumb_size(Pixels window) {
  const double shrink_by = std::sqrt(kThumbArea / (static_cast<double>(window.x) * window.y));
  return {std::max(1, static_cast<int>(window.x * shrink_by)),
          std::max(1, static_cast<int>(window.y * shrink_by))};
}

int run(const Sweep& sweep) {
  const Pixels window = sweep.settings.display;
  const std::string label = fmt::format("{}x{}-{}-{}", window.x, window.y, sweep.platform_name,
                                        sweep.solid ? "solid" : "flat");
  const Pixels thumb = thumb_size(window);
  std::vector<const Screen*> screens;
  const auto& all = every_screen();
  // The list must hold a screen named "title", because the prompt's screen borrows its way in
  // without a check.
  const auto title = std::find_if(all.begin(), all.end(),
                                  [](const Screen& screen) { return screen.name == "title"; });
  // `screens` keeps a pointer to this, so it has to live until the loop below is done.
  const Screen prompt{std::string(kTurnPromptScreen), title->reach};
  if (asks_to_turn(sweep) && (sweep.only.empty() || sweep.only == prompt.name)) {
    screens.push_back(&prompt);
  }
  for (const Screen& screen : all) {
    if (sweep.only.empty() || screen.name == sweep.only) screens.push_back(&screen);
  }
  // Thumbs 419 wide take 427 with their gap, so 2600 holds 6 columns. A thumb wider than the sheet
  // still gets one column. Rows round up: 14 screens in 6 columns make (14 + 5) / 6 = 3.
  const int columns = std::max(1, kSheetWidth / (thumb.x + kGap));
  const int rows = (static_cast<int>(screens.size()) + columns - 1) / columns;
  Image sheet{{columns * (thumb.x + kGap) + kGap, rows * (thumb.y + kGap) + kGap}, {}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y, kBackground);
  std::ofstream index(sweep.out / (label + ".txt"));

  int fault_count = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const Screen& screen = *screens[i];
    // Each screen starts from fresh files and a new game, so nothing done on one reaches the next.
    MemoryFiles files;
    files.contents["savefile.ini"] = write_save(sweep_save());
    files.contents["options.ini"] = write_options(sweep_options(sweep.solid, screen));
    Driver play(files, sweep.settings);
    const std::vector<Fault> faults = visit(play, screen, sweep);
    Image picture = play.screenshot();
    // Taken from the picture and not from `window`, since the window may have changed size on the
    // way.
    const Pixels shown_size = picture.size;
    // Lines widen with the picture so that they can still be seen once it is shrunk: 4 at 1920
    // wide, and 2 at 960 or less.
    const int thickness = std::max(2, shown_size.x / 480);
    for (const Fault& fault : faults) {
      for (const Rect& area : fault.where) outline(picture, area, thickness);
      std::cout << fmt::format("FAULT {} {}: {}\n", label, screen.name, fault.what);
    }
    fault_count += static_cast<int>(faults.size());
    // One is taken off because outline() includes the right and bottom edges, which would
    // otherwise fall outside. The thick frame marks a faulty screen even when its faults name no
    // area.
    if (!faults.empty()) outline(picture, Rect::at({}, Vec2(shown_size) - 1.0), thickness * 4);

    // The outlines are already drawn, so the whole picture shows them too.
    if (!sweep.only.empty()) {
      const auto file = sweep.out / (label + "-" + screen.name + ".png");
      if (!write_png(picture, file)) throw PlaytestError("cannot write " + file.string());
    }
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // The smaller ratio keeps the shape and fits both sides. If the window became 540x960 and the
    // cell is 419x236, the height decides, and the picture is about 132 wide.
    const double fits = std::min(static_cast<double>(thumb.x) / shown_size.x,
                                 static_cast<double>(thumb.y) / shown_size.y);
    paste(sheet,
          shrink(picture,
                 {static_cast<int>(shown_size.x * fits), static_cast<int>(shown_size.y * fits)}),
          {kGap + column * (thumb.x + kGap), kGap + row * (thumb.y + kGap)});
    // Counted from 1, in the order in which the cells fill the sheet.
    index << fmt::format("row {} column {}: {}{}\n", row + 1, column + 1, screen.name,
                         faults.empty() ? "" : "  (faults)");
  }
  if (!write_png(sheet, sweep.out / (label + ".png"))) {
    throw PlaytestError("cannot write the sheet in " + sweep.out.string());
  }
  std::cout << fmt::format("{}: {} screens, {} faults\n", label, screens.size(), fault_count);
  return fault_count == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Names and values come in pairs after the program's name, and an option given twice keeps its
// last value. Only --out must be given; the others have defaults.
Sweep read_arguments(std::span<char*> arguments) {
  Sweep sweep;
  for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    const std::string_view value = arguments[i + 1];
    // Words throws on a value it cannot use, and main prints what it says.
    Words words(value);
    if (name == "--display") {
      sweep.settings.display = words.size();
    } else if (name == "--platform") {
      sweep.platform_name = value;
      sweep.settings.platform =
          words.choice<Platform>({{"linux", {System::gnu_linux}},
                                  {"android", {System::android}},
                                  {"browser", {.system = System::other, .in_browser = true}}});
    } else if (name == "--view") {
      sweep.solid = words.choice<bool>({{"flat", false}, {"solid", true}});
    } else if (name == "--out") {
      sweep.out = value;
    } else if (name == "--only") {
      sweep.only = value;
    } else {
      throw PlaytestError(kUsage);
    }
  }
  // With the program's name the count must be odd. The loop leaves a last name without a value
  // unread, and the even count then rejects it.
  if (sweep.out.empty() || arguments.size() % 2 == 0) throw PlaytestError(kUsage);
  // Needed before run(), as opening a file for writing does not create its folder.
  std::filesystem::create_directories(sweep.out);
  return sweep;
}

}  // namespace
}  // namespace radidode

// Faults and errors give the same exit status; only an error prints a line that begins with
// "error:".
int main(int argc, char** argv) {
  try {
    return radidode::run(radidode::read_arguments({argv, static_cast<std::size_t>(argc)}));
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
