#include "services/menus/main_menu.h"

#include <algorithm>

#include "art/menus.h"
#include "core/camera/camera_rig.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "core/hand/save_game.h"
#include "core/ui/button.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"
#include "creatures/deze.h"
#include "services/menus/introduction.h"
#include "services/menus/quips.h"
#include "services/menus/settings.h"
#include "services/menus/whats_new.h"

namespace radidode {
namespace {

constexpr double kSmallScreenWidth = 800;
constexpr double kEdgeMargin = 10;

constexpr std::array<std::string_view, 5> kSmallScreenPages{
    "Hello down there!#What a cosy little screen you have.",
    "We have breathed in, shuffled up#and made the whole garden fit on it.",
    "If anything pokes out or hides#behind something else, please tell us.",
    "Small screens are hard to test:#ours keep slipping behind the sofa.",
    "That is all. Mind your thumbs!",
};

constexpr std::array<std::string_view, 5> kPhone3dPages{
    "Hello! May we admire your device for a moment?",
    "It looks strong enough#to carry a whole extra dimension.",
    "Why not switch 3D on?#Your Vazud would love to show you their depth.",
    "Choose \"Settings\" in this menu,#then \"Enable 3D?\".",
    "Thank you for playing Radidode!",
};

bool chosen(const GameEntity& menu, DrawList& out, Column column, int row, std::string_view text) {
  const GameState& state = menu.state();
  return button_clicked(
      menu, out, {.at = grid_place(state, column, row), .text = text, .scale = state.fit_scale()});
}

}  // namespace

void MainMenu::create() { set_timer(Timer::pick_quip, random().whole(1, 2)); }

void MainMenu::destroyed() {
  if (!state().intro_shown) world().spawn<GardenTutorials>({});
  save_options(game());
  hand().apply_display_later();
  if (CameraTarget* camera = game().camera_target()) camera->follow_id.reset();
}

void MainMenu::timer_fired(TimerId /*timer*/) { menutr = random().whole(1, kQuipCount); }

void MainMenu::step() {
  show_device_hint();
  watch_a_creature();
}

void MainMenu::draw_gui(DrawList& out) {
  if (game().is_open(Overlay::tutorial)) return;
  for (Pulse* pulse : {&quip_pulse_, &logo_bob_, &version_pulse_}) pulse->advance();

  dim_screen(*this, out);
  if (menu == Screen::whats_new) {
    draw_whats_new(state(), out, state().gui_size() / Vec2(2, 12),
                   {.left = quip_pulse_.value, .right = version_pulse_.value});
  }
  draw_logo(out);
  draw_web_address(out);
  draw_quip(out);
  draw_version(out);

  // One screen a frame: the release that turns the screen must not press what comes up under it.
  if (menu == Screen::main) return offer_main_buttons(out);
  if (menu == Screen::settings) offer_settings(*this, out);
  offer_back_button(out);
}

void MainMenu::show_device_hint() const {
  if (state().gui_width >= kSmallScreenWidth) {
    if (game().host.platform().is_phone()) show_hint_once(game(), Hint::phone_3d, kPhone3dPages);
  } else if (!state().shown(Hint::small_screen)) {
    // The garden's hints, which come before this one, are worth a second look in the new layout.
    std::fill_n(state().tutorial_shown.begin(), static_cast<int>(Hint::small_screen), false);
    show_hint_once(game(), Hint::small_screen, kSmallScreenPages);
  }
}

void MainMenu::watch_a_creature() const {
  CameraTarget* camera = game().camera_target();
  if (camera == nullptr) return;
  if (Deze* star = world().nearest<Deze>(kDesignSize / 2.0)) camera->follow_id.emplace(*star);
}

/// The news takes the right half of the window.
double MainMenu::logo_centre() const {
  return state().gui_width * (menu == Screen::whats_new ? 0.235 : 0.5);
}

void MainMenu::draw_logo(DrawList& out) const {
  constexpr double kAwakeFrame = 1;
  const double t = text_scale();
  out.sprite(spr_logo, {logo_centre() + 16 * t, kEdgeMargin + 20 * t * logo_bob_.value},
             {.frame = kAwakeFrame, .scale = Vec2(t)});
}

void MainMenu::draw_version(DrawList& out) const {
  constexpr std::string_view kVersion = "Alpha v1.2.10";
  constexpr double kBottom = 98;
  const TextStyle style{.font = {16},
                        .scale = version_pulse_.value * text_scale(),
                        .halign = HAlign::right,
                        .valign = VAlign::bottom,
                        .shadow = TextShadow{{1, 1}, kGrey}};
  if (menu == Screen::main) {
    // Below the web address, which grows with the window as well.
    return out.text(kVersion, {state().gui_width - kEdgeMargin, kBottom * state().fit_scale()},
                    style);
  }
  // The other screens need that corner, so it goes to the first free row under the logo.
  const int row = menu == Screen::settings ? 2 : 1;
  out.text(kVersion, {logo_centre(), grid_place(state(), Column::left, row).y}, style.centred());
}

void MainMenu::draw_web_address(DrawList& out) const {
  out.text(RADIDODE_WEB_ADDRESS, {state().gui_width - kEdgeMargin, 2},
           {.font = font6,
            .scale = state().fit_scale(),
            .halign = HAlign::right,
            .shadow = TextShadow{{2, 0}}});
}

void MainMenu::draw_quip(DrawList& out) const {
  constexpr Vec2 kInset{6, 66};
  // In a short window the settings' lowest row comes near the bottom, so the quip moves down too.
  const double lift = kInset.y * std::min(1.0, state().fit_scale());
  out.text(array_menutext()[menutr], state().gui_size() - Vec2(kInset.x, lift),
           {.font = font_timers,
            .scale = quip_pulse_.value * text_scale(),
            .paint = Color::hex(0xffe08a),
            .halign = HAlign::right,
            .valign = VAlign::bottom,
            .max_width = state().gui_width - 2 * kInset.x,
            .shadow = TextShadow{}});
}

void MainMenu::offer_main_buttons(DrawList& out) {
  if (chosen(*this, out, Column::left, 0, "Enter Garden")) destroy();
  if (chosen(*this, out, Column::left, 1, "Settings")) menu = Screen::settings;
  if (chosen(*this, out, Column::right, 1, "What's new?")) menu = Screen::whats_new;
  if (game().host.platform().in_browser) return;
  if (chosen(*this, out, Column::left, 2, "Exit")) world().end_game();
}

void MainMenu::offer_back_button(DrawList& out) {
  if (chosen(*this, out, Column::left, 2, "Back")) menu = Screen::main;
}

}  // namespace radidode
