/*
 * Gives the player's creature its entrant's record, draws the fight's display and takes the
 * player's clicks. A click in offer_moves() only queues a move in eventToUse; choose_move() hands
 * it over when the action clock has run down and clears it. So one click makes one move, and a
 * later click before then replaces it. The display shows both fighters, so the opponent must be in
 * the world when it is drawn.
 */
#include "minigames/dojo/player_fighter.h"

#include "art/dojo.h"
#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/style.h"
#include "creatures/names.h"
#include "engine/bar.h"
#include "minigames/contest/contestants.h"

namespace radidode {
namespace {

struct MoveButton {
  FightMove move;
  std::string_view label;
  Sprite plate;
  double across;  ///< As a share of the window's width.
};

constexpr std::array<MoveButton, 2> kMoveButtons{{
    {FightMove::dodge, "Dodge", spr_dojo_dodge_button, 1.0 / 8},
    {FightMove::attack, "Attack", spr_dojo_attack_button, 7.0 / 8},
}};

// The top of the display, on the design screen.
constexpr double kQuarter = kDesignSize.x / 4;
constexpr Rect kPlayerHealthBar{10, 10, kQuarter - 10, 26};
constexpr Rect kOpponentHealthBar{3 * kQuarter - 10, 10, kDesignSize.x - 10, 26};
constexpr Vec2 kPlayerNameEnd{kQuarter - 20, 30};
constexpr Vec2 kOpponentNameStart{3 * kQuarter, 30};
/// Below the bars and the names under them: the combat words keep off.
constexpr double kDisplayBottom = 60;

}  // namespace

void dojoVazud_A::create() {
  Fighter::create();
  name = random_egg_name(random());
  // Comes after Fighter::create(), so that what it writes to the record stands over the start
  // values.
  read_entrant(game(), state().dojoWith, record());
}

void dojoVazud_A::step() {
  // In a paused match Fighter::step() returns early, but only from itself: the two areas below are
  // added then too.
  Fighter::step();
  const double s = state().gui_scale();
  game().edge_furniture.add(Rect{0, 0, kQuarter, kDisplayBottom}.scaled(s));
  game().edge_furniture.add(Rect{3 * kQuarter - 10, 0, kDesignSize.x, kDisplayBottom}.scaled(s));
}

void dojoVazud_A::draw_gui(DrawList& out) {
  if (game().is_open(Overlay::pause)) return;  // A paused match shows no moves to make.
  draw_action_bars(out);
  offer_moves(out);
  draw_health_bars(out);
  draw_names(out);
}

void dojoVazud_A::draw_action_bars(DrawList& out) const {
  const Vec2 foot{state().gui_width / 2, state().gui_height};
  const auto draw_clock = [&](const Fighter& fighter, const Rect& from_foot) {
    // The bars meet at the middle of the window's foot and are filled from there outward. A clock
    // just reset to 100 gives a full bar; at 25 a quarter is left.
    draw_bar(out, from_foot.scaled(state().gui_scale()).moved(foot),
             fighter.eventTimer / kFullClock,
             {.empty = kBlue, .full = kCyan, .border = true, .from_right = &fighter == this});
  };
  draw_clock(*this, {-75, -32, 0, -16});
  draw_clock(other_fighter(), {0, -32, 75, -16});
}

void dojoVazud_A::offer_moves(DrawList& out) {
  constexpr double kAboveBottom = 128;
  constexpr double kMarkSide = 196, kMarkThickness = 4, kMarkRadius = 20;
  const double s = state().gui_scale();
  for (const MoveButton& button : kMoveButtons) {
    const Vec2 at{state().gui_width * button.across, state().gui_height - kAboveBottom * s};
    if (button_clicked(*this, out, {at, button.label, s, button.plate, size()})) {
      eventToUse = button.move;
    }
    // Tested after the button's own click, so a new choice is marked in the same frame.
    if (eventToUse == button.move) {
      out.frame(Rect::around(at, Vec2(kMarkSide * s)), kWhite, kMarkThickness * s, kMarkRadius * s);
    }
  }
}

void dojoVazud_A::draw_health_bars(DrawList& out) const {
  const auto draw_health = [&](const Fighter& fighter, const Rect& area) {
    draw_bar(out, area.scaled(state().gui_scale()), fighter.vHealth / kFullHealth,
             {.background = kInk, .border = true, .from_right = &fighter != this});
  };
  draw_health(*this, kPlayerHealthBar);
  draw_health(other_fighter(), kOpponentHealthBar);
}

void dojoVazud_A::draw_names(DrawList& out) const {
  const double s = state().gui_scale();
  const auto draw_name = [&](const Fighter& fighter, Vec2 at, HAlign side) {
    // The width limit is taken from the player's side: that name ends at kQuarter - 20, and with
    // kQuarter - 30 to fill it can't start left of its health bar, at 10. The opponent's name gets
    // the same room.
    out.text(fighter.name, at * s,
             {.font = font_stats,
              .scale = s,
              .paint = kBlack,
              .halign = side,
              .max_width = (kPlayerNameEnd.x - kPlayerHealthBar.left) * s,
              .shadow = TextShadow{Vec2(2 * fighter.facing, -2) * s, kWhite},
              .outline = kWhite,
              .plain = true});
  };
  draw_name(*this, kPlayerNameEnd, HAlign::right);
  draw_name(other_fighter(), kOpponentNameStart, HAlign::left);
}

}  // namespace radidode
