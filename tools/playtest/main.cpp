/*
 * Turns the command line into one playtest run and its outcome into an exit status. The arguments
 * fill an Options, from which play picks the script file or standard input, sets up the files and
 * the Driver, and hands over to run_script. A failed command gives EXIT_FAILURE, and so does an
 * exception that reaches main, whose message goes to standard error.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

#include "platform/common/folder_files.h"
#include "playtest/script.h"
#include "playtest/words.h"

namespace radidode {
namespace {

// Thrown as the text of a PlaytestError, so main prints it after "error: ".
constexpr const char* kUsage =
    "usage: radidode-playtest --saves DIR [--seed N] [--clock 2027-03-09T10:00:00]\n"
    "           [--platform linux|windows|android|ios|tizen|browser] [--display 960x540] [SCRIPT]";

struct Options {
  std::filesystem::path saves;
  std::filesystem::path script;  ///< Empty for standard input.
  HeadlessSettings settings;
};

Platform read_platform(Words& words) {
  return words.choice<Platform>({{"linux", {System::gnu_linux}},
                                 {"windows", {System::windows}},
                                 {"android", {System::android}},
                                 {"ios", {System::ios}},
                                 {"tizen", {System::tizen}},
                                 {"browser", {.system = System::other, .in_browser = true}}});
}

// A name that matches no option ends in the usage text. The value of --saves is taken whole, so a
// path may contain blanks.
void set_option(Options& options, std::string_view name, std::string_view value) {
  Words words(value);
  if (name == "--saves") {
    options.saves = value;
  } else if (name == "--seed") {
    options.settings.seed = words.count<std::uint64_t>();
  } else if (name == "--clock") {
    options.settings.clock = words.time();
  } else if (name == "--platform") {
    options.settings.platform = read_platform(words);
  } else if (name == "--display") {
    options.settings.display = words.size();
  } else {
    throw PlaytestError(kUsage);
  }
}

Options read_options(std::span<char*> arguments) {
  Options options;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The first argument without dashes is the script. A second one falls through to the next
    // branch and is taken for an option name: "a.txt b.txt" throws for want of a value, and "a.txt
    // b.txt c" because set_option does not know "b.txt".
    if (!argument.starts_with("--") && options.script.empty()) {
      options.script = argument;
    } else if (++i < arguments.size()) {
      set_option(options, argument, arguments[i]);
    } else {
      throw PlaytestError(kUsage);
    }
  }
  if (options.saves.empty()) throw PlaytestError(kUsage);
  return options;
}

bool play(const Options& options) {
  std::ifstream script;
  if (!options.script.empty()) {
    script.open(options.script);
    if (!script) throw PlaytestError("cannot read " + options.script.string());
  }
  // Comes after the script has been opened, so a wrong script path leaves no new folder behind.
  std::filesystem::create_directories(options.saves);
  // Declared before the Driver, and so destroyed after it: the Driver uses these files for as long
  // as it lives.
  FolderFiles files(options.saves);
  Driver driver(files, options.settings);
  return run_script(driver, script.is_open() ? script : std::cin, std::cout);
}

}  // namespace
}  // namespace radidode

int main(int argc, char** argv) {
  try {
    const auto options = radidode::read_options({argv, static_cast<std::size_t>(argc)});
    return radidode::play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
