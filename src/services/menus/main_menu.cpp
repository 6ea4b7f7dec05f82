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
constexpr double kAddressTop = 2;
/// Keeps the address readable in a small window.
constexpr double kLeastAddressScale = 0.75;
constexpr std::string_view kVersion = "Alpha v1.2.10";
constexpr Vec2 kQuipInset{6, 66};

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

bool is_on_title(const Game& game) { return game.is_open(Overlay::main_menu); }

}  // namespace

void MainMenu::create() { set_timer(Timer::pick_quip, random().whole(1, 2)); }

void MainMenu::destroyed() {
  if (!state().intro_shown) world().spawn<GardenTutorials>({});
  save_options(game());
  hand_of(game()).apply_display_later();
  if (CameraTarget* camera = game().camera_target()) camera->follow_id.reset();
}

void MainMenu::timer_fired(TimerId /*timer*/) { menutr = random().whole(1, kQuipCount); }

void MainMenu::step() {
  show_device_hint();
  watch_a_creature();
}

void MainMenu::draw_gui(DrawList& out) {
  // Its own hint is read first: the menu shows once it is closed.
  if (game().is_open(Overlay::tutorial)) return;
  for (Pulse* pulse : {&quip_pulse_, &logo_bob_, &version_pulse_}) pulse->advance();

  dim_screen(*this, out);
  logo_shift_ = 0;
  if (menu == Screen::whats_new) draw_news(out);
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
    if (game().host.platform().is_phone_app())
      show_hint_once(game(), Hint::phone_3d, kPhone3dPages, is_on_title);
  } else if (!state().shown(Hint::small_screen)) {
    // The garden's hints, which come before this one, are worth a second look in the new layout.
    std::fill_n(state().tutorial_shown.begin(), static_cast<int>(Hint::small_screen), false);
    show_hint_once(game(), Hint::small_screen, kSmallScreenPages, is_on_title);
  }
}

void MainMenu::watch_a_creature() const {
  CameraTarget* camera = game().camera_target();
  if (camera == nullptr) return;
  if (Deze* star = world().nearest<Deze>(kDesignSize / 2.0)) camera->follow_id.emplace(*star);
}

/// The news and the logo share the top of the window: the list goes down below the logo where
/// it has room there, or else the logo steps aside to the left.
void MainMenu::draw_news(DrawList& out) {
  constexpr double kGap = 12;
  const GameState& state = this->state();
  const Rect natural = whats_new_words(state, out, state.gui_size() / Vec2(2, 12));
  const auto below_the_top = [&] {
    Rect words = natural;
    for (const Rect& above : {logo_reach(out), version_box(out)}) {
      if (words.overlaps(above)) words = words.moved({0, above.bottom + kGap - words.top});
    }
    return words;
  };
  Rect words = below_the_top();
  if (words.overlaps(quip_box(out)) || words.bottom > state.gui_height) {
    const Rect logo = logo_reach(out);
    // A logo wider than its half of the window already reaches past the margin: it stays.
    const double leftmost = std::min(kEdgeMargin - logo.left, 0.0);
    logo_shift_ = std::clamp(natural.left - kGap - logo.right, leftmost, 0.0);
    words = below_the_top();
  }
  draw_whats_new(state, out, words, {.left = quip_pulse_.value, .right = version_pulse_.value});
}

Rect MainMenu::logo_reach(const DrawList& out) const {
  const SpriteInfo& logo = out.atlas()[spr_logo];
  const double t = text_scale();
  const Vec2 anchor{state().gui_width / 2 + 16 * t + logo_shift_, kEdgeMargin};
  const Rect at_rest = Rect::at(anchor - logo.origin * t, logo.size * t);
  // It bobs between these two.
  return {at_rest.left, at_rest.top + 20 * t * logo_bob_.low, at_rest.right,
          at_rest.bottom + 20 * t * logo_bob_.high};
}

void MainMenu::draw_logo(DrawList& out) const {
  constexpr double kAwakeFrame = 1;
  const double t = text_scale();
  out.sprite(spr_logo,
             {state().gui_width / 2 + 16 * t + logo_shift_, kEdgeMargin + 20 * t * logo_bob_.value},
             {.frame = kAwakeFrame, .scale = Vec2(t)});
}

TextStyle MainMenu::address_style() const {
  return {.font = font6,
          .scale = std::max(state().fit_scale(), kLeastAddressScale),
          .halign = HAlign::right,
          .shadow = TextShadow{{2, 0}}};
}

Rect MainMenu::address_box(const DrawList& out) const {
  const Vec2 size = out.measure(RADIDODE_WEB_ADDRESS, address_style());
  return Rect::at({state().gui_width - kEdgeMargin - size.x, kAddressTop}, size);
}

/// Below the web address, unless that corner is taken; at its largest, so that it never swells
/// into what it gave way to.
Rect MainMenu::version_box(const DrawList& out) const {
  constexpr double kBottom = 98;
  constexpr double kGap = 4;
  TextStyle largest = version_style();
  largest.scale = version_pulse_.high * text_scale();
  const Vec2 size = out.measure(kVersion, largest);
  const double right = state().gui_width - kEdgeMargin;
  Rect box{right - size.x, kBottom - size.y, right, kBottom};
  for (const Rect& above : {address_box(out), logo_reach(out)}) {
    if (box.overlaps(above)) box = Rect::at({box.left, above.bottom + kGap}, size);
  }
  if (menu != Screen::settings) return box;
  // "Particles?" holds the top right corner there.
  const GameState& state = this->state();
  const Rect corner_button =
      Rect::around(grid_place(state, Column::right, 0), kButtonSize * state.fit_scale());
  if (!box.overlaps(corner_button)) return box;
  return Rect::around({state.gui_width / 2, grid_place(state, Column::left, 2).y}, size);
}

TextStyle MainMenu::version_style() const {
  return {.font = {16},
          .scale = version_pulse_.value * text_scale(),
          .shadow = TextShadow{{1, 1}, kGrey}};
}

void MainMenu::draw_version(DrawList& out) const {
  const Rect box = version_box(out);
  // Where it keeps its corner it swells from there, and elsewhere from its middle.
  const bool in_its_corner = box.right >= state().gui_width - kEdgeMargin;
  TextStyle style = version_style();
  if (!in_its_corner) return out.text(kVersion, box.centre(), style.centred());
  style.halign = HAlign::right;
  style.valign = VAlign::bottom;
  out.text(kVersion, {box.right, box.bottom}, style);
}

void MainMenu::draw_web_address(DrawList& out) const {
  out.text(RADIDODE_WEB_ADDRESS, {state().gui_width - kEdgeMargin, kAddressTop}, address_style());
}

TextStyle MainMenu::quip_style(double pulse) const {
  return {.font = font_timers,
          .scale = pulse * text_scale(),
          .paint = Color::hex(0xffe08a),
          .halign = HAlign::right,
          .valign = VAlign::bottom,
          .max_width = state().gui_width - 2 * kQuipInset.x,
          .shadow = TextShadow{}};
}

Vec2 MainMenu::quip_corner() const {
  // In a short window the settings' lowest row comes near the bottom, so the quip moves down too.
  const double lift = kQuipInset.y * std::min(1.0, state().fit_scale());
  return state().gui_size() - Vec2(kQuipInset.x, lift);
}

Rect MainMenu::quip_box(const DrawList& out) const {
  const Vec2 corner = quip_corner();
  const Vec2 size = out.measure(array_menutext()[menutr], quip_style(quip_pulse_.high));
  return {corner.x - size.x, corner.y - size.y, corner.x, corner.y};
}

void MainMenu::draw_quip(DrawList& out) const {
  out.text(array_menutext()[menutr], quip_corner(), quip_style(quip_pulse_.value));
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
