/*
 * Draws what floats above the garden in three passes: ability popups, then menu questions, then
 * sparks. The popup pass also moves its own animation on, counting down each creature's
 * update_timer and stepping its vupdate, so the popups' speed depends on how often the drawing is
 * called.
 */
#include "store/garden_notes.h"

#include "art/store.h"
#include "core/game.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"
#include "creatures/deze.h"
#include "store/stat_bars.h"

namespace radidode {
namespace {

struct Popup {
  Ability ability;
  bool StatUpdates::*changed;
};

/// From the bottom of the stack up.
constexpr std::array<Popup, 5> kPopups{{{kSwim, &StatUpdates::vswim_update},
                                        {kRun, &StatUpdates::vrun_update},
                                        {kFly, &StatUpdates::vfly_update},
                                        {kPower, &StatUpdates::vpower_update},
                                        {kStamina, &StatUpdates::vstamina_update}}};

// Places in the stack of popups, as `vupdate` counts them.
constexpr int kLowestPlace = -2;
constexpr int kPlaceOutOfSight = 60;
constexpr double kPlacePitch = 60;

void draw_popup(DrawList& out, const Deze& creature, const Ability& ability, int place) {
  constexpr Vec2 kLabel{0, -30};
  constexpr Vec2 kBar{-97, 0};
  // Screen heights grow downwards, so a higher place is further up. Place 0 is twice the
  // creature's height above its position, and place -2 is 120 pixels below that.
  const Vec2 at = creature.screen_position() - Vec2(0, 2 * creature.size().y + place * kPlacePitch);
  out.text(ability.label, at + kLabel,
           {.font = font_stats, .halign = HAlign::centre, .shadow = TextShadow{{-2, 2}}});
  draw_stat_bar(out, spr_stat_bar, at + kBar, creature.*ability.progress);
}

/// Once the timer stops putting the stack back, it climbs off the screen.
void run_popups(DrawList& out, Deze& creature, bool shown) {
  if (creature.update_timer > 0) {
    --creature.update_timer;
    creature.vupdate = kLowestPlace;
  }
  // The timer has already been counted down here, so it runs out even while popups are hidden;
  // only the climb waits.
  if (!shown || creature.vupdate > kPlaceOutOfSight) return;
  for (const Popup& popup : kPopups) {
    // Only changed abilities take a place, so the stack has no gaps. With two changed, they hold
    // places -2 and -1 while the timer runs, then take 0 and 1, then 2 and 3, rising 120 pixels a
    // frame.
    if (creature.*popup.changed) draw_popup(out, creature, popup.ability, creature.vupdate++);
  }
}

}  // namespace

void draw_garden_notes(const Game& game, DrawList& out) {
  for (Deze& creature : game.world.all<Deze>()) run_popups(out, creature, !game.state.vsout);
  for (const SignMenu& menu : game.world.all<SignMenu>()) {
    if (menu.vazud_menu != MenuPage::yes_no || menu.question().empty()) continue;
    draw_message_in(game, out, menu.question_box(out), menu.question());
  }
  for (const Deze& creature : game.world.all<Deze>()) {
    if (creature.ps) creature.ps->draw(out);
  }
}

}  // namespace radidode
