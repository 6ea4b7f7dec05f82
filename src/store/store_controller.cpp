#include "store/store_controller.h"

#include "core/game.h"
#include "garden/plants/fruit_bush.h"
#include "garden/plants/seed.h"
#include "garden/plants/starter_bush.h"
#include "services/npcs/visitors.h"
#include "store/design_pixels.h"
#include "store/garden_notes.h"
#include "store/side_buttons.h"
#include "store/stats_panel.h"
#include "store/store_hints.h"

namespace radidode {
namespace {

/// In front of everything in the garden, and behind the overlays.
constexpr double kDepth = -100'000;

constexpr int kFreeSeedDelay = 30;
constexpr Vec2 kFreeSeedPlace{700, 150};
constexpr int kWhistleDelay = 5;

}  // namespace

void StoreController::create() {
  depth = kDepth;
  store_.stock_up(game().host.now().local());
  set_timer(Timer::free_seed, kFreeSeedDelay);
}

void StoreController::timer_fired(TimerId timer) {
  switch (timer.as<Timer>()) {
    case Timer::free_seed:
      return give_free_seed();
    case Timer::whistle:
      return summon_visitors(game());
  }
}

void StoreController::give_free_seed() {
  if (world().exists<BG_Bush2>() || world().exists<Seed>() || world().exists<FruitBush>()) return;
  world().spawn<Seed>(kFreeSeedPlace);
}

void StoreController::pointer_events() {
  // Behind the title the garden shows no panels, and so explains none.
  if (!input().left().released || game().is_open(Overlay::main_menu)) return;
  if (press_of(*this).released) answer_release();
  // A panel that a release has left out is explained then, whoever the press was for.
  explain_open_panels(game());
}

void StoreController::step() {
  if (game().is_open(Overlay::main_menu)) return;  // No buttons stand at the edges behind it.
  name_side_buttons(*this);
  name_stats_button(*this);
}

void StoreController::answer_release() {
  GameState& now = state();
  if (!now.side_panel_out()) answer_side_buttons();
  if (store_.on_close() || backpack_.on_close()) now.vout = now.backpack_out = false;
  store_.answer_tabs(list_);
  store_.answer_release(list_.meter);
  backpack_.answer_release(list_.meter);
  if (!now.side_panel_out()) list_.scroll = 0;
}

void StoreController::answer_side_buttons() {
  const std::optional<SideButton> button = side_button_under_pointer(*this);
  state().vout = button == SideButton::store;
  state().backpack_out = button == SideButton::backpack;
  if (button == SideButton::whistle) set_timer(Timer::whistle, kWhistleDelay);
}

void StoreController::draw_front(DrawList& out) {
  if (!game().is_open(Overlay::main_menu)) draw_garden_notes(game(), out);
}

void StoreController::draw_gui(DrawList& out) {
  store_.forget_hover();
  backpack_.forget_hover();
  if (game().is_open(Overlay::main_menu)) return;

  const DrawList::Scope scope = in_design_pixels(out, state());
  // The panels stand back while the player is asked for a name, or reads the introduction.
  if (!game().is_open(kModalOrIntroduction)) draw_side_panels(out);
  run_stats_panel(*this, out);

  list_.advance(*this, state().backpack_out ? backpack_.end_stop() : StorePanel::end_stop());
  store_.slide();
  backpack_.slide();
}

void StoreController::draw_side_panels(DrawList& out) {
  draw_hand_mode(out, game().presses.control_touch_scheme());
  backpack_.draw(out, list_);
  store_.draw(out, list_);
  if (!store_.is_showing() && !backpack_.is_showing()) draw_side_buttons(*this, out);
}

}  // namespace radidode
