/*
 * Builds a fixed creature once and draws it as a panel of portrait, name, kind and labelled bars.
 * The constructor turns the creature's mood, belly and abilities into gauges. After that draw()
 * only walks the list, placing everything from the corner it is given.
 */
#include "minigames/old_menus/sample_card.h"

#include <fmt/core.h>

#include "art/old_menus.h"
#include "art/store.h"
#include "core/ui/style.h"
#include "creatures/portrait.h"
#include "store/stat_bars.h"

namespace radidode {
namespace {

/// In the order of `kAbilities`.
constexpr std::array<std::string_view, kAbilities.size()> kAbilityLabels{
    "  Run     Lv", "  Swim    Lv", "  Power   Lv", "  Fly     Lv", "  Stamina Lv"};

// From the card's corner.
constexpr Vec2 kPortraitFoot{72, 98};
constexpr Vec2 kName{140, 26};
constexpr Vec2 kKind{140, 72};
constexpr Vec2 kFirstLabel{12, 128};
constexpr Vec2 kFirstBar{160, 128};
constexpr Vec2 kGaugePitch{0, 34};

VazudRecord default_creature() {
  VazudRecord creature;
  creature.name = "Deze";
  creature.vcolor = kBlack;
  creature.vmood = creature.vbelly = 95;
  for (const Ability& ability : kAbilities) {
    creature.*ability.progress = 15;
    creature.*ability.level = 1;
  }
  return creature;
}

/// These bars fill in ten steps.
double in_tenths(double percent) { return std::round(percent / 10) * 10; }

}  // namespace

// creature_ is declared first in the class and so is ready when kind_ and gauges_ read from it;
// declaring it after them would break this.
SampleCard::SampleCard()
    : creature_(default_creature()),
      kind_(fmt::format("{} {}", deze_a(creature_.deze_type), deze_ev(creature_.deze_evl))),
      gauges_{{"  Mood", spr_health_bar, creature_.vmood},
              {"  Belly", spr_health_bar, creature_.vbelly}} {
  for (std::size_t i = 0; i < kAbilities.size(); ++i) {
    gauges_.push_back({fmt::format("{}{}", kAbilityLabels[i], creature_.*kAbilities[i].level),
                       spr_stat_bar, creature_.*kAbilities[i].progress});
  }
}

void SampleCard::draw(DrawList& out, Vec2 corner) const {
  out.sprite(spr_old_stats_card, corner);
  gui_draw_vazud(out, creature_, corner + kPortraitFoot, 0.75);
  out.text(creature_.name, corner + kName,
           {.font = font_stats, .scale = 1.5, .outline = kInk, .plain = true});
  out.text(kind_, corner + kKind, {.font = font_timers, .paint = kCyan});

  for (const Gauge& gauge : gauges_) {
    out.text(gauge.label, corner + kFirstLabel, {.font = font_timers});
    // Halves round up: a progress of 15 shows as 20, and a mood of 95 as a full 100.
    draw_stat_bar(out, gauge.bar, corner + kFirstBar, in_tenths(gauge.percent));
    // corner is a copy, moved down 34 for each gauge, so whatever hangs from the card's real
    // corner has to be drawn before the loop.
    corner += kGaugePitch;
  }
}

}  // namespace radidode
