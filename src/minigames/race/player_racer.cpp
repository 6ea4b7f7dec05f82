/*
 * Ties the player's racer to its saved creature and draws the race display of boost button, rank
 * and stamina bar. create() loads the entrant, step() reports the button's zone as window
 * furniture, and draw_gui() both shows the button and acts on a click. Drawing and zone share
 * boost_button(), so they agree on where it is.
 */
#include "minigames/race/player_racer.h"

#include <algorithm>

#include <fmt/core.h>

#include "art/race.h"
#include "core/game.h"
#include "core/hand/save_game.h"
#include "core/ui/button.h"
#include "core/ui/style.h"
#include "engine/bar.h"
#include "minigames/contest/contestants.h"
#include "minigames/race/race_controller.h"

namespace radidode {

std::string_view race_place_text(int place) {
  constexpr std::array<std::string_view, 7> kPlaces{"1st", "2nd", "3rd", "4th",
                                                    "5th", "6th", "7th"};
  return look_up(kPlaces, place - 1, {});
}

void MiniGame3_P_Deze::race_win(const RaceFlag& flag) const {
  VazudRecord* saved = saved_vazud(game(), vnumber);
  if (saved == nullptr) return;
  // flag.won points to a field of the record, so the caller's flag decides which one is set. That
  // has to happen before save_game() writes.
  saved->*flag.won = true;
  save_game(game());
}

bool MiniGame3_P_Deze::race_is_over() const { return race().race_over; }

void MiniGame3_P_Deze::create() {
  Racer::create();
  read_entrant(game(), state().raceWith, record());
  // Taken once the entrant is read, and left alone as the bar's full mark while vstaminastat
  // changes.
  staminalevelmax = vstaminastat;
}

void MiniGame3_P_Deze::step() { game().edge_furniture.add(boost_zone(game().host.atlas())); }

void MiniGame3_P_Deze::draw_gui(DrawList& out) {
  offer_boost(out);
  draw_rank(out);
  draw_stamina(out);
}

Button MiniGame3_P_Deze::boost_button(const Atlas& atlas) const {
  // It grows with the width, but no more than the room beneath it holds, swollen under the
  // pointer, so that a wide window keeps it whole.
  const double room = state().gui_height / 6;
  // The centre sits room above the bottom edge, so the swollen height may be twice that: a window
  // 720 high leaves a room of 120 and a button of at most 240.
  const double tallest = 2 * room / (atlas[spr_race_boost].size.y * kHoverSwell);
  const double button_scale = std::min(0.75 * state().gui_scale(), tallest);
  const Vec2 at{state().gui_width - size().x * button_scale * 2 / 3, state().gui_height * 5 / 6};
  return {.at = at, .scale = button_scale, .sprite = spr_race_boost};
}

Rect MiniGame3_P_Deze::boost_zone(const Atlas& atlas) const {
  const Button button = boost_button(atlas);
  return Rect::around(button.at, atlas[button.sprite].size * button.scale * kHoverSwell);
}

void MiniGame3_P_Deze::offer_boost(DrawList& out) {
  constexpr double kBoostCost = 350;
  if (button_clicked(*this, out, boost_button(out.atlas()))) {
    exert(kBoostCost, boosted_race_speed);
  }
}

void MiniGame3_P_Deze::draw_rank(DrawList& out) const {
  // One more than the racers strictly further along, so ties share a rank: 0.5 against 0.7, 0.5
  // and 0.2 is 2nd. Its own entry in the list adds nothing.
  int rank = 1;
  for (const Racer& other : world().all<Racer>()) {
    if (other.path_progress > path_progress) ++rank;
  }
  // Those who run on after the line must not seem to change the result.
  if (place > 0) rank = place;

  const double s = state().gui_scale();
  const TextStyle style{
      .font = font_stats, .scale = 1.25 * s, .shadow = TextShadow{Vec2(2, 3) * s}, .outline = kInk};
  out.text(fmt::format("{} place", race_place_text(rank)), {state().gui_width / 2, 32 * s},
           style.centred());
}

void MiniGame3_P_Deze::draw_stamina(DrawList& out) const {
  const Vec2 window = state().gui_size();
  const double s = state().gui_scale();
  // Stamina below zero shows as empty, and the 0.1 avoids a division by zero for a creature that
  // starts with none.
  draw_bar(out, {window.x / 4, window.y - 32 * s, window.x * 3 / 4, window.y - 16 * s},
           std::max(vstaminastat, 0.0) / (staminalevelmax + 0.1),
           {.empty = kYellow, .full = kOrange, .background = kBlack, .border = true});
}

}  // namespace radidode
