/*
 * Plays the game from code, on a headless host. The basic inputs only send events to the host, and
 * wait runs the frames, so a gesture such as tap, drag or key is a fixed sequence of events with
 * waits between them. restart replaces the Game and its stage but keeps the host and its files. A
 * request that cannot be met, such as a click on a text that is not shown, throws a PlaytestError.
 */
#include "playtest/driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "playtest/class_name.h"
#include "scenes/scenes.h"

namespace radidode {
namespace {

constexpr int kTapFrames = 4;

// Makes each text fit one line of a script or a log: "Start\r\nGame" becomes "Start#Game". click
// and shows compare against this form, so callers must write '#' for a line break.
std::string on_one_line(std::string text) {
  std::erase(text, '\r');
  std::replace(text.begin(), text.end(), '\n', '#');
  return text;
}

int checked_finger(int finger) {
  if (finger < 0 || finger >= kTouchPoints) {
    throw PlaytestError(fmt::format("there is no touch point {}", finger));
  }
  return finger;
}

}  // namespace

Driver::Driver(const HeadlessSettings& settings) : host_(memory_files_, settings) { restart(); }

Driver::Driver(Files& files, const HeadlessSettings& settings) : host_(files, settings) {
  restart();
}

Driver::~Driver() = default;

void Driver::move(Vec2 point) {
  // Remembered because glide starts from here.
  pointer_ = point;
  host_.send(PointerMoved{.position = point});
}

// The index counts from 0 among the entities of exactly that class, in the order that list finds
// them.
void Driver::aim(std::string_view class_name, int index) {
  const std::vector<Entity*> entities = list(class_name);
  if (index < 0 || index >= std::ssize(entities)) {
    throw PlaytestError(
        fmt::format("there is no {} {}: the scene has {}", class_name, index, entities.size()));
  }
  aim(*entities[index]);
}

void Driver::press(MouseButton button) {
  host_.send(ButtonChanged{.button = button, .down = true});
}

void Driver::release(MouseButton button) {
  host_.send(ButtonChanged{.button = button, .down = false});
}

void Driver::wheel(int notches) { host_.send(WheelTurned{.notches = notches}); }

void Driver::touch(int finger, Vec2 point) {
  // Only finger 0 moves the remembered pointer; the others leave glide's starting point alone.
  if (checked_finger(finger) == 0) pointer_ = point;
  // The position goes first, so that the press lands at the new point and not at the finger's last
  // one.
  host_.send(PointerMoved{.point = finger, .position = point, .by_touch = true});
  host_.send(ButtonChanged{.point = finger, .down = true});
}

void Driver::lift(int finger) {
  host_.send(ButtonChanged{.point = checked_finger(finger), .down = false});
}

void Driver::key_down(Key key) { host_.send(KeyChanged{.key = key, .down = true}); }
void Driver::key_up(Key key) { host_.send(KeyChanged{.key = key, .down = false}); }
void Driver::type(std::string_view text) { host_.send(TextTyped{.text = std::string(text)}); }

void Driver::compose(std::string_view text) {
  host_.send(TextComposing{.text = std::string(text)});
}
void Driver::answer(bool yes) { host_.window().answers.push_back(yes); }
void Driver::set_clock(const LocalTime& time) { host_.set_clock(DateTime::from_local(time)); }

void Driver::wait(int frames) {
  // Stops early once the game has ended, so frames() may advance by less than was asked. Zero or a
  // negative count does nothing.
  for (; frames > 0 && !has_ended(); --frames) {
    host_.run_frame(*game_);
    ++frames_;
  }
}

// Takes six frames: one at the point, four with the button down and one after the release. Without
// a point the pointer stays where it is, which the second tap of double_tap relies on.
void Driver::tap(std::optional<Vec2> point) {
  hold(point, kTapFrames);
  release();
  wait(1);
}

void Driver::double_tap(std::optional<Vec2> point) {
  tap(point);
  tap();
}

void Driver::hold(std::optional<Vec2> point, int frames) {
  if (point) move(*point);
  // Gives the game one frame with the pointer in place before the button goes down.
  wait(1);
  press();
  wait(frames);
}

// Moves in equal steps, one a frame. With no frames the pointer stays put, and a drag would then
// release where it began.
void Driver::glide(Vec2 to, int frames) {
  for (int left = frames; left > 0; --left) {
    // Each step leaves (left - 1) / left of the remaining way, so the last one lands exactly on
    // the goal. From 0 to 30 in 3 frames: 30 - 30 * 2/3 = 10, then 30 - 20 * 1/2 = 20, then 30.
    move(to - (to - pointer_) * (left - 1.0) / static_cast<double>(left));
    wait(1);
  }
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
  hold(from);
  glide(to, frames);
  release();
  wait(1);
}

void Driver::click(std::string_view text) {
  const std::vector<ShownText> shown = texts();
  // Searched from the back, so the latest of several equal texts in the picture is tapped. The
  // whole text must match, while shows is content with a part.
  const auto last = std::find_if(shown.rbegin(), shown.rend(),
                                 [text](const ShownText& each) { return each.text == text; });
  if (last == shown.rend()) throw PlaytestError(fmt::format("no text reads \"{}\"", text));
  tap(last->centre);
}

// The frame between down and up lets the game see the key held; the last one lets it see the
// release.
void Driver::key(Key key) {
  key_down(key);
  wait(1);
  key_up(key);
  wait(1);
}

void Driver::enter(Scene scene) {
  if (has_ended()) return;
  game_->go_to(scene);
  world().settle();
  wait(1);
}

void Driver::quit() {
  if (!has_ended()) game_->quit();
}

void Driver::restart() {
  // The old game goes before the stage it was built on, and before its unread input is thrown
  // away, so that the new game starts with neither.
  game_.reset();
  host_.take_input();
  stage_ = std::make_unique<Scenes>();
  game_ = std::make_unique<Game>(host_, *stage_);
  pointer_ = {};
  frames_ = 0;
}

std::vector<ShownText> Driver::texts() const {
  std::vector<ShownText> shown = game_->picture().texts;
  for (ShownText& each : shown) each.text = on_one_line(each.text);
  return shown;
}

bool Driver::shows(std::string_view text) const {
  const std::vector<ShownText> shown = texts();
  return std::any_of(shown.begin(), shown.end(), [text](const ShownText& each) {
    return each.text.find(text) != std::string::npos;
  });
}

// Compares the entity's own class, so the name of a base class finds none of its derived ones. The
// pointers do not own the entities: fetch them again after frames have run, since an entity may be
// gone by then.
std::vector<Entity*> Driver::list(std::string_view class_name) {
  std::vector<Entity*> entities;
  for (Entity& entity : world().all<Entity>()) {
    if (class_name_of(entity) == class_name) entities.push_back(&entity);
  }
  return entities;
}

Vec2 Driver::window_position(const Entity& entity) {
  const Rect& view = world().view;
  const Vec2 in_view = game_->to_view({entity.x, entity.y, entity.z});
  // Scales from the view to the window. With a view 640 wide that starts at 100 and a window 1280
  // wide, 420 becomes (420 - 100) * 1280 / 640 = 640.
  return (in_view - view.origin()) * Vec2(host_.window().size()) / view.size();
}

int Driver::draw_calls() const {
  const std::vector<Batch>& batches = game_->picture().batches;
  // Batches without vertices are not counted.
  return static_cast<int>(std::count_if(batches.begin(), batches.end(),
                                        [](const Batch& batch) { return batch.vertex_count > 0; }));
}

std::string Driver::status() {
  return fmt::format("scene={} frame={} coins={} 3d={:d} entities={} draws={}",
                     game_->traits().name, frames_, state().coins, state().D3D_Enable,
                     world().count<Entity>(), draw_calls());
}

std::vector<Fault> Driver::layout_faults(bool scrolls_sideways) {
  // The qualified name reaches the free function, which this member would otherwise hide. On a
  // platform that is not a desktop, the minimums are those for touch.
  return radidode::layout_faults(game_->picture(), Vec2(host_.window().size()),
                                 {.scrolls_sideways = scrolls_sideways,
                                  .targets = game_->presses.reachable_areas(),
                                  .least = Minimums::for_pointer(!host_.platform().is_desktop())});
}

void Driver::shot(const std::filesystem::path& file) {
  if (!write_png(screenshot(), file)) throw PlaytestError("cannot write " + file.string());
}

}  // namespace radidode
