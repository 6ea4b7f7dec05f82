/*
 * Settles what a child becomes by weighing its five ability levels against each other.
 * evolution_of goes through a table of rules and answers the outcome of the first that holds, and
 * chooseev writes that outcome into the record. Single abilities stand before the pairs and
 * stamina comes last, so the order of the table is part of the rules. chooseev does not look at
 * the child's age; evolution_age gives the limit for a caller to compare.
 */
#include "creatures/evolution.h"

#include <cmath>

namespace radidode {
namespace {

struct Levels {
  double run, swim, fly, power, stamina;
};

/// Whether a level is clearly above all its rivals.
constexpr bool leads(double level, std::initializer_list<double> rivals) {
  constexpr double kMargin = 5;
  // The lead must exceed the margin: 31 leads 25, but 30 does not.
  return level > std::max(rivals) + kMargin;
}

struct EvolutionRule {
  EvolutionOutcome outcome;
  bool (*holds)(const Levels&);
};

// The first that holds decides.
constexpr std::array<EvolutionRule, 11> kRules{{
    {{Evolution::run, {kGreen}, kRun.grade},
     [](const Levels& l) {
       return leads(l.run, {l.swim, l.fly, l.power});
     }},
    {{Evolution::swim, {kYellow}, kSwim.grade},
     [](const Levels& l) {
       return leads(l.swim, {l.run, l.fly, l.power});
     }},
    {{Evolution::power, {kRed}, kPower.grade},
     [](const Levels& l) {
       return leads(l.power, {l.swim, l.fly, l.run});
     }},
    {{Evolution::fly, {kPurple}, kFly.grade},
     [](const Levels& l) {
       return leads(l.fly, {l.swim, l.run, l.power});
     }},
    {{Evolution::run_swim, {kDarkGreen, kYellow}},
     [](const Levels& l) {
       // Run 20 and swim 18 against fly 5 and power 6 end here: 20 is not clear of 18, so no
       // single ability won above, while 38 leads 11 and both lead 6.
       return leads(l.run + l.swim, {l.fly + l.power}) && leads(l.run, {l.power}) &&
              leads(l.swim, {l.power, l.fly});
     }},
    {{Evolution::run_fly, {kDarkGreen, kPurple}},
     [](const Levels& l) {
       return leads(l.run + l.fly, {l.power + l.swim}) && leads(l.run, {l.power}) &&
              leads(l.fly, {l.power});
     }},
    {{Evolution::run_power, {kDarkGreen, kRed}},
     [](const Levels& l) { return leads(l.run, {l.swim}) && leads(l.power, {l.fly}); }},
    {{Evolution::swim_fly, {kYellow, kPurple}},
     [](const Levels& l) {
       return leads(l.fly + l.swim, {l.power + l.run}) && leads(l.swim, {l.power}) &&
              leads(l.fly, {l.power}) && l.swim > l.run;
     }},
    {{Evolution::swim_power, {kYellow, kRed}},
     [](const Levels& l) {
       return leads(l.power + l.swim, {l.fly + l.run}) && leads(l.swim, {l.fly, l.run});
     }},
    {{Evolution::fly_power, {kRed, kPurple}},
     [](const Levels& l) {
       return leads(l.fly, {l.swim, l.run}) && leads(l.power, {l.run});
     }},
    {{Evolution::normal, {kWhite}, kStamina.grade},
     [](const Levels& l) {
       return leads(l.stamina, {l.swim, l.run, l.power, l.fly});
     }},
}};

}  // namespace

EvolutionOutcome evolution_of(const VazudRecord& child) {
  const Levels levels{child.runlevel, child.swimlevel, child.flylevel, child.powerlevel,
                      child.staminalevel};
  for (const EvolutionRule& rule : kRules) {
    if (rule.holds(levels)) return rule.outcome;
  }
  // Without a clear lead the child is normal too, but gets no tint and no raised grade.
  return {};
}

double evolution_age(const VazudRecord& child) {
  constexpr double kAboutAnHour = 216'500;
  // Stamina counts in rounded tens: level 30 gives 216,500 / 3.01, about 71,900 frames. The 0.01
  // keeps the divisor above zero for levels under 5.
  return kAboutAnHour / (std::round(std::max(child.staminalevel, 0.0) / 10) + 0.01);
}

void chooseev(VazudRecord& child) {
  constexpr double kBestTrainedGrade = 5;
  constexpr double kDecisiveAlignment = 100;

  const EvolutionOutcome outcome = evolution_of(child);
  child.deze_evl = outcome.kind;
  for (const std::optional<Color>& tint : outcome.tints) {
    if (tint) child.vcolor = blend(child.vcolor, *tint, 0.25);
  }
  // The null test must come first, since a null member pointer cannot be applied to the child.
  if (outcome.raised_grade != nullptr && child.*outcome.raised_grade < kBestTrainedGrade) {
    child.*outcome.raised_grade += 1;
  }
  if (child.vdata < -kDecisiveAlignment) child.deze_type = Form::dark;
  if (child.vdata > kDecisiveAlignment) child.deze_type = Form::hero;
}

}  // namespace radidode
