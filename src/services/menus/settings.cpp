/*
 * Draws the settings as buttons on a grid and handles clicks in the same pass, since the call that
 * draws a button also reports its click. A short-lived screen object carries the menu, the game
 * state and the draw list from one setting to the next. Particles, volume, resolution and
 * notifications are fields of the state changed in place, while 3D goes through the hand and the
 * weather through its own entity in the world.
 */
#include "services/menus/settings.h"

#include "core/game.h"
#include "core/hand/display.h"
#include "core/hand/hand.h"
#include "core/ui/button.h"
#include "core/ui/style.h"
#include "garden/weather.h"

namespace radidode {
namespace {

// The index is the volume step, from 0 for silence up to `kFullVolume`. Raising that constant
// lengthens the array and leaves its last labels empty until they are written here.
constexpr std::array<std::string_view, Options::kFullVolume + 1> kVolumes{"No Sound", "25%", "50%",
                                                                          "75%", "100%"};
/// By `WeatherKind`.
constexpr std::array<std::string_view, 3> kWeathers{"Clear", "Rain", "Snow"};

/// The place in the list after this one; after the last comes the first.
template <class List>
int next_in(const List& choices, int current) {
  // With the three weathers, 1 leads to 2 and 2 back to 0.
  return (current + 1) % static_cast<int>(choices.size());
}

class SettingsScreen {
 public:
  SettingsScreen(const GameEntity& menu, DrawList& out)
      : menu_(menu), state_(menu.state()), out_(out) {}

  void offer_3d() {
    // In a browser the button is still drawn, with the reason as its value, but a click does
    // nothing.
    const bool possible = !menu_.game().host.platform().in_browser;
    const std::string_view choice = state_.use_3d ? "Of course!" : "Nope!";
    if (clicked(place(Column::left, 0), "Enable 3D?", possible ? choice : "No 3D for HTML5!")) {
      // `use_3d` is not flipped here: the hand gets a request, and the label goes on showing the
      // flag as it stands.
      if (possible) hand_of(menu_.game()).request_3d_switch();
    }
  }

  void offer_particles() {
    bool& on = state_.show_particles;
    if (clicked(place(Column::right, 0), "Particles?", on ? "Show Effects" : "No Effects"))
      on = !on;
  }

  void offer_volume() {
    int& volume = state_.force_volume;
    // The label is drawn before the click is acted on, so the new value first shows on the next
    // draw.
    if (!clicked(place(Column::left, 1), "Volume?", kVolumes.at(volume))) return;
    volume = next_in(kVolumes, volume);
    // This must follow the change above, so that the gain is worked out from the new step.
    menu_.game().host.audio().set_master_gain(state_.master_gain());
  }

  void offer_weather() {
    Weather* weather = menu_.world().first<Weather>();
    // Without a weather entity there is nothing to change, so the button is left out altogether.
    if (weather == nullptr) return;
    const int kind = static_cast<int>(weather->kind());
    const Vec2 between_columns = (place(Column::left, 1) + place(Column::right, 1)) / 2.0;
    if (!clicked(between_columns, "Weather?", kWeathers.at(kind))) return;
    weather->choose(static_cast<WeatherKind>(next_in(kWeathers, kind)));
  }

  /// The window follows only when the menu closes, or the buttons would move under the pointer.
  void offer_resolution() {
    int& resolution = state_.force_resolution;
    if (!clicked(place(Column::right, 1), "Resolution?", kResolutions.at(resolution).label)) return;
    resolution = next_in(kResolutions, resolution);
  }

  void offer_notifications() {
    if (!menu_.game().host.platform().is_phone_app()) return;
    bool& on = state_.allow_push;
    if (clicked(place(Column::right, 2), "Allow notifications?", on ? "Yes!" : "No way!")) on = !on;
  }

 private:
  Vec2 place(Column column, int row) const { return grid_place(state_, column, row); }

  bool clicked(Vec2 at, std::string_view question, std::string_view value) {
    constexpr Vec2 kValueOffset{0, 40};
    const double scale = state_.fit_scale();
    // Button and value are both drawn before the answer is returned, so a click never makes the
    // value flicker. The gap between them scales too: 40 pixels become 20 at a scale of 0.5.
    const bool answer = button_clicked(menu_, out_, {.at = at, .text = question, .scale = scale});
    const TextStyle style{
        .font = font_timers, .scale = scale, .paint = Color::hex(0xffe08a), .outline = kInk};
    out_.text(value, at + kValueOffset * scale, style.centred());
    return answer;
  }

  const GameEntity& menu_;
  GameState& state_;
  DrawList& out_;
};

}  // namespace

void offer_settings(const GameEntity& menu, DrawList& out) {
  SettingsScreen screen(menu, out);
  screen.offer_3d();
  screen.offer_particles();
  screen.offer_volume();
  screen.offer_weather();
  screen.offer_resolution();
  screen.offer_notifications();
}

}  // namespace radidode
