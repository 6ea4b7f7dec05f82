/*
 * Reads commands line by line and plays them on a Driver. read_command looks up the first word in
 * kCommands, whose reader parses the arguments from Words and returns an Action; only when the
 * whole line has proved good does run_script call that Action. Faults in a line and failures in
 * the game both arrive as exceptions, are answered with an error line, and do not stop the lines
 * that follow. An Action may hold views into its line, so it has to run before the next line is
 * read.
 */
#include "playtest/script.h"

#include <cmath>
#include <functional>
#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "playtest/words.h"

namespace radidode {
namespace {

/// A command whose whole line has been read, so that a faulty line does nothing at all.
using Action = std::function<void(Driver& driver, std::ostream& out)>;

// Binds a Driver method to arguments that are already read. Parameters and Arguments are deduced
// apart, so a value may still convert when the call is made, as the text of "shot" does to a path.
// A pointer to a method carries no default arguments, so each one has to be given here.
template <class... Parameters, class... Arguments>
Action call(void (Driver::*method)(Parameters...), Arguments... arguments) {
  return [=](Driver& driver, std::ostream&) { (driver.*method)(arguments...); };
}

// Without a word this is the left button, the default that Driver::press and Driver::release lose
// when called through a pointer.
MouseButton button(Words& words) {
  if (words.empty()) return MouseButton::left;
  return words.choice<MouseButton>({{"left", MouseButton::left},
                                    {"right", MouseButton::right},
                                    {"middle", MouseButton::middle}});
}

Action aim(Words& words) {
  const std::string_view class_name = words.word("a class");
  const int index = words.empty() ? 0 : words.count();
  // A lambda instead of `call`, because Driver::aim is overloaded and its bare address would not
  // tell which one is meant.
  return [=](Driver& driver, std::ostream&) { driver.aim(class_name, index); };
}

Action touch(Words& words) {
  // Read in a statement of its own: the order in which function arguments are evaluated is
  // unspecified, and the point could otherwise take the finger's number.
  const int finger = words.count();
  return call(&Driver::touch, finger, words.point());
}

Action scene(Words& words) {
  const std::string_view name = words.word("a scene");
  // Looked up while the line is read, so an unknown name fails before the game is touched.
  const std::optional<Scene> named = scene_named(name);
  if (!named) throw PlaytestError(fmt::format("there is no scene \"{}\"", name));
  return call(&Driver::enter, *named);
}

// Serves both "expect" (wanted) and "absent" (not wanted). Silent when the check holds; otherwise
// it throws, which makes the line an error and the whole run a failure.
Action check_text(std::string_view text, bool wanted) {
  return [=](Driver& driver, std::ostream&) {
    if (driver.shows(text) == wanted) return;
    throw PlaytestError(fmt::format("{} text contains \"{}\"", wanted ? "no" : "a", text));
  };
}

// Centres are rounded to whole pixels, in the form that "tap" and "move" read: after "text 480 270
// Play", "tap 480 270" presses there.
void print_texts(Driver& driver, std::ostream& out) {
  for (const ShownText& shown : driver.texts()) {
    out << fmt::format("text {} {} {}\n", std::lround(shown.centre.x), std::lround(shown.centre.y),
                       shown.text);
  }
}

Action list(Words& words) {
  return [class_name = words.word("a class")](Driver& driver, std::ostream& out) {
    // Adding zero turns -0 into 0.
    const auto tidy = [](double value) { return std::round(value * 100) / 100 + 0.0; };
    // Coordinates keep two decimals: 1.239 becomes 1.24, and -0.001 becomes 0.
    for (const Entity* entity : driver.list(class_name)) {
      out << fmt::format("entity {} {} {}\n", tidy(entity->x), tidy(entity->y), tidy(entity->z));
    }
  };
}

void print_status(Driver& driver, std::ostream& out) {
  out << "status " << driver.status() << '\n';
}

// `read` only parses and must leave the game alone, since words left over on the line can still
// reject it afterwards.
struct Command {
  std::string_view name;
  Action (*read)(Words& words);
};

// clang-format off
constexpr Command kCommands[] = {
    {"wait",    [](Words& w) { return call(&Driver::wait, w.count()); }},
    {"move",    [](Words& w) { return call(&Driver::move, w.point()); }},
    {"aim",     aim},
    {"press",   [](Words& w) { return call(&Driver::press, button(w)); }},
    {"release", [](Words& w) { return call(&Driver::release, button(w)); }},
    {"wheel",   [](Words& w) { return call(&Driver::wheel, w.choice<int>({{"up", 1}, {"down", -1}})); }},
    {"touch",   touch},
    {"lift",    [](Words& w) { return call(&Driver::lift, w.count()); }},
    {"keydown", [](Words& w) { return call(&Driver::key_down, w.key()); }},
    {"keyup",   [](Words& w) { return call(&Driver::key_up, w.key()); }},
    {"type",    [](Words& w) { return call(&Driver::type, w.text()); }},
    {"compose", [](Words& w) { return call(&Driver::compose, w.empty() ? std::string_view() : w.text()); }},
    {"tap",     [](Words& w) { return call(&Driver::tap, w.empty() ? std::nullopt : std::optional(w.point())); }},
    {"click",   [](Words& w) { return call(&Driver::click, w.text()); }},
    {"key",     [](Words& w) { return call(&Driver::key, w.key()); }},
    {"answer",  [](Words& w) { return call(&Driver::answer, w.choice<bool>({{"yes", true}, {"no", false}})); }},
    {"clock",   [](Words& w) { return call(&Driver::set_clock, w.time()); }},
    {"scene",   scene},
    {"texts",   [](Words&) { return Action(print_texts); }},
    {"expect",  [](Words& w) { return check_text(w.text(), true); }},
    {"absent",  [](Words& w) { return check_text(w.text(), false); }},
    {"list",    list},
    {"status",  [](Words&) { return Action(print_status); }},
    {"shot",    [](Words& w) { return call(&Driver::shot, w.text()); }},
    {"quit",    [](Words&) { return call(&Driver::quit); }},
};
// clang-format on

Action read_command(Words& words) {
  const std::string_view name = words.word("a command");
  for (const Command& command : kCommands) {
    if (command.name != name) continue;
    Action action = command.read(words);
    // Checked before the Action is handed back: "wait 5 6" throws here and runs no frame.
    words.finish();
    return action;
  }
  throw PlaytestError(fmt::format("there is no command \"{}\"", name));
}

}  // namespace

bool run_script(Driver& driver, std::istream& in, std::ostream& out) {
  bool all_succeeded = true;
  // The end of the game is tested first, so no further line is taken, or waited for, once it has
  // ended.
  for (std::string line; !driver.has_ended() && std::getline(in, line);) {
    // std::getline leaves the '\r' of a Windows line ending, which would otherwise become part of
    // a text argument.
    if (line.ends_with('\r')) line.pop_back();
    Words words(line);
    // A blank line gets no answer at all.
    if (words.empty()) continue;
    try {
      read_command(words)(driver, out);
      out << (driver.has_ended() ? "ended\n" : "ok\n");
    } catch (const std::runtime_error& error) {
      out << "error: " << error.what() << '\n';
      all_succeeded = false;
    }
    // Sends the answer out at once, so a program that drives this through a pipe can read it
    // before it writes its next command.
    out.flush();
  }
  return all_succeeded;
}

}  // namespace radidode
