/*
 * Builds a table of named screens, each paired with a function that drives the game from the title
 * menu to that screen, and makes the save and options those routes count on. Building the table
 * plays nothing: the helpers return closures that act only when given a Driver. Apart from the
 * title and its menu entries, a route first goes through enter_garden, then clicks, taps, spawns
 * or sets state, with waits in between. The save and the routes share kGuests, so a route that
 * picks a creature by name or number needs a game loaded from sweep_save.
 */
#include "sweep/screens.h"

#include "creatures/deze.h"
#include "services/bulletin/bulletin.h"
#include "services/keyboard/keyboard.h"
#include "services/menus/introduction.h"
#include "store/stats_panel.h"

namespace radidode {
namespace {

constexpr int kSettle = 100;  // The stats panel takes its time to slide away in a large window.
// One more than the bulletin's own menu delay, so the wait follows that delay if it changes.
constexpr int kTurn = Bulletin::kMenuDelay + 1;

struct Guest {
  std::string_view name;
  double number;
  Color color;
};

// The names are also button texts: doctor-report and dojo-challenge click the first one. Renaming
// or reordering guests therefore changes both the save and those routes.
constexpr std::array<Guest, 3> kGuests{{
    {"Pip", 7, Color::hex(0x5aa9e6)},
    {"Mochi", 8, Color::hex(0xe0664f)},
    {"Bramble", 9, Color::hex(0x7cc25e)},
}};

void enter_garden(Driver& play) {
  play.game().close(Overlay::main_menu);
  play.move(Vec2(play.host().window().size()) / 2.0);
  play.wait(kSettle);
}

void on_title(Driver& play) { play.wait(10); }

// The closure keeps only a view of the button text, so pass a literal or other text that outlives
// the table.
std::function<void(Driver&)> menu_screen(std::string_view button) {
  return [button](Driver& play) {
    on_title(play);
    play.click(button);
    play.wait(2);
  };
}

// The list of clicks is copied into the closure, but its elements are still views, so their text
// must live as long as the table.
std::function<void(Driver&)> board(BulletinMode mode,
                                   const std::vector<std::string_view>& clicks = {}) {
  return [mode, clicks](Driver& play) {
    enter_garden(play);
    open_bulletin(play.game(), mode);
    play.wait(kTurn);
    // Clicks run in order, each on the page the one before it opened. With "Easy", "Challenges"
    // and "Pip" there are four waits of kTurn: one after opening and one after each click.
    for (const std::string_view text : clicks) {
      play.click(text);
      play.wait(kTurn);
    }
  };
}

enum class Moment { start, help, pause, over };

void enter_minigame(Driver& play, Scene minigame) {
  enter_garden(play);
  // Entering the scene directly skips the bulletin pages where a creature is picked, so the choice
  // is written here first. The number 7 is Pip's, matching vnumber in the save; both fields are
  // set whichever game follows.
  play.state().raceWith = play.state().dojoWith = kGuests[0].number;
  play.enter(minigame);
  play.wait(6);
}

// The moments branch off one path: start stops on arrival, help opens from there, and pause and
// over both start the game first.
std::function<void(Driver&)> minigame(Scene scene, Moment moment) {
  return [scene, moment](Driver& play) {
    enter_minigame(play, scene);
    if (moment == Moment::start) return;
    if (moment == Moment::help) {
      play.click("Help!");
      play.wait(20);
      return;
    }
    play.click("Start Game!");
    play.wait(30);
    if (moment == Moment::pause) {
      play.key(Key::escape);
      play.wait(6);
      return;
    }
    // The end is set in the state instead of being played out, so no score or win is needed to
    // reach it.
    play.state().minigame_finished = ArcadePhase::over;
    play.wait(8);
  };
}

void open_chooser(Driver& play) {
  enter_garden(play);
  // The inset scales with the interface: at a fit scale of 2 the tap lands 96 in from the size,
  // not 48.
  play.tap(play.state().gui_size() - 48 * play.state().fit_scale());
  play.wait(15);
}

void with_store(Driver& play, std::string_view button) {
  enter_garden(play);
  play.click(button);
  play.wait(kSettle);
}

std::vector<Screen> make_screens() {
  // Where an entry has a bare true after its route, it fills scrolls_sideways, the third member of
  // Screen. A new member placed before that one would shift its meaning.
  std::vector<Screen> screens{
      {"title", on_title},
      {"settings", menu_screen("Settings")},
      {"whats-new", menu_screen("What's new?")},
      {.name = "introduction",
       .reach =
           [](Driver& play) {
             enter_garden(play);
             play.world().spawn<GardenTutorials>({});
             play.wait(15);
           },
       .paged = true},
      {"keyboard",
       [](Driver& play) {
         // The save already names the player Robin, so that name is cleared before the keyboard
         // appears and then typed afresh.
         enter_garden(play);
         // As on a first start, when it asks for the player's name.
         play.state().playerName.clear();
         play.state().playerNameChosen = false;
         play.world().spawn<Keyboard>({});
         play.type("Robin");
         play.wait(3);
       }},
      {"garden", enter_garden},
      {"store", [](Driver& play) { with_store(play, "Store"); }},
      {"backpack", [](Driver& play) { with_store(play, "Backpack"); }},
      {"stats",
       [](Driver& play) {
         enter_garden(play);
         // Opens the panel through its flag; stats-hint below taps the button instead.
         play.state().vsout = true;
         play.wait(kSettle);
       }},
      {"chooser", open_chooser},
      {"calendar", board(BulletinMode::calendar)},
      // The first-time hints, as a player meets them.
      {.name = "store-hint",
       .reach = [](Driver& play) { with_store(play, "Store"); },
       .hint = Hint::store},
      {.name = "backpack-hint",
       .reach = [](Driver& play) { with_store(play, "Backpack"); },
       .hint = Hint::backpack},
      {.name = "stats-hint",
       .reach =
           [](Driver& play) {
             enter_garden(play);
             play.tap(stats_button_area(play.state()).centre());
             play.wait(kSettle);
           },
       .hint = Hint::stats_panel},
      {.name = "chooser-hint", .reach = open_chooser, .hint = Hint::minigames},
      {.name = "bulletin-hint", .reach = board(BulletinMode::calendar), .hint = Hint::bulletin},
      {.name = "menu-hint",
       .reach =
           [](Driver& play) {
             enter_garden(play);
             // Needs at least one creature in the garden, which sweep_save provides.
             const Deze& first = *play.world().first<Deze>();
             play.double_tap(play.window_position(first));
             play.wait(kSettle);
           },
       .hint = Hint::creature_menu},
      {"builder", board(BulletinMode::construction)},
      {"builder-projects", board(BulletinMode::construction, {"Projects"})},
      {"builder-tiles", board(BulletinMode::construction, {"Projects", "New Tile#(250 GP)"})},
      {"jobs", board(BulletinMode::jobs)},
      {"jobs-list", board(BulletinMode::jobs, {"Jobs"})},
      {"jobs-hire", board(BulletinMode::jobs, {"Jobs", "Mail Courier"}), true},
      {"race-level", board(BulletinMode::race)},
      {"race-track", board(BulletinMode::race, {"Easy"})},
      {"race-creature", board(BulletinMode::race, {"Easy", "Curre"}), true},
      {"doctor", board(BulletinMode::doctor)},
      {"doctor-list", board(BulletinMode::doctor, {"Checkup"}), true},
      {"doctor-report", board(BulletinMode::doctor, {"Checkup", kGuests[0].name})},
      {"dojo-level", board(BulletinMode::dojo)},
      {"dojo-how", board(BulletinMode::dojo, {"Easy"})},
      {"dojo-creature", board(BulletinMode::dojo, {"Easy", "Challenges"}), true},
      {"dojo-challenge", board(BulletinMode::dojo, {"Easy", "Challenges", kGuests[0].name}), true},
  };
  constexpr std::array<std::pair<Scene, std::string_view>, 6> kMinigames{{
      {Scene::MiniGame1, "rps"},
      {Scene::MiniGame2, "fly"},
      {Scene::MiniGame3, "slice"},
      {Scene::MiniGame4, "slide"},
      {Scene::RaceRoom, "race"},
      {Scene::rm_Dojo, "dojo"},
  }};
  constexpr std::array<std::pair<Moment, std::string_view>, 4> kMoments{{
      {Moment::start, "start"},
      {Moment::help, "help"},
      {Moment::pause, "pause"},
      {Moment::over, "over"},
  }};
  for (const auto& [scene, game] : kMinigames) {
    for (const auto& [moment, when] : kMoments) {
      // Four arcade games with four moments and two others with three add 22 screens, named like
      // "rps-start" and "dojo-pause".
      const bool arcade = scene != Scene::RaceRoom && scene != Scene::rm_Dojo;
      if (moment == Moment::over && !arcade) continue;  // The race and the dojo end on their own.
      screens.push_back({std::string(game) + "-" + std::string(when), minigame(scene, moment)});
    }
  }
  return screens;
}

}  // namespace

const std::vector<Screen>& every_screen() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Screen> screens = make_screens();
  return screens;
}

SaveData sweep_save() {
  SaveData save;
  save.progress.playerName = "Robin";
  // Both dates get the same default clock value, so no time lies between install and last login.
  save.progress.installDate = save.progress.lastLoginDate =
      DateTime::from_local(HeadlessSettings{}.clock);
  // Matched to kGuests by index, so a further guest needs a further place.
  const std::array<Vec2, 3> places{{{300, 300}, {620, 260}, {760, 420}}};
  for (std::size_t i = 0; i < kGuests.size(); ++i) {
    auto& creature = save.garden.creatures.emplace_back();
    creature.name = kGuests[i].name;
    creature.vnumber = kGuests[i].number;
    creature.vcolor = kGuests[i].color;
    creature.vflystat = 3000;
    creature.x = places[i].x;
    creature.y = places[i].y;
    creature.selected = i == 0;
  }
  return save;
}

Options sweep_options(bool solid_view, const Screen& screen) {
  Options options{.use_3d = solid_view, .intro_shown = true};
  options.tutorial_shown.fill(true);
  // Must follow the fill, which would otherwise mark this hint as seen again. A screen without a
  // hint leaves them all seen.
  if (screen.hint) options.shown(*screen.hint) = false;
  return options;
}

}  // namespace radidode
