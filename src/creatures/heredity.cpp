/*
 * Carries traits between generations by two routes. createegg mixes the grades and colours of two
 * parents into a laid egg, while pass_on copies one elder's bloodline into the egg it returns as.
 * hatch_into then moves an egg's traits into the hatchling. Chance enters through the Random that
 * is passed in, so the order of the draws affects the result.
 */
#include "creatures/heredity.h"

#include "engine/random.h"
#include "garden/plants/fruit_bush.h"

namespace radidode {
namespace {

/// Down or up by `step`, each once in `odds`; otherwise 0.
double mutation(double step, int odds, Random& random) {
  // A single roll decides both directions: with odds of 9, one roll in nine lowers, one raises and
  // seven change nothing.
  const int roll = random.whole(1, odds);
  return roll == 1 ? -step : roll == 2 ? step : 0;
}

double inherited_grade(double one, double other, Random& random) {
  constexpr double kBestCommonGrade = 5;
  const double parental = random.one_of({one, other});
  const double grade = parental + mutation(1, 9, random);
  // Grade 6 is the ceiling: a 5 that mutates upward reaches it, and a 6 that would become 7 stays
  // there.
  return grade > kBestCommonGrade ? kBestCommonGrade + 1 : std::max(grade, 0.0);
}

Color inherited_color(Color one, Color other, Random& random) {
  // Half of the eggs get an even mix; in the rest each channel comes from either parent and may
  // shift by 25.
  if (random.one_in(2)) return blend(one, other, 0.5);
  const auto channel = [&](std::uint8_t Color::*which) {
    const double parental = random.one_of({one.*which, other.*which});
    return parental + mutation(25, 7, random);
  };
  // Red and green are drawn in statements of their own because C++ leaves the order of evaluating
  // arguments open, and the draws must keep one order.
  const double red = channel(&Color::red);
  const double green = channel(&Color::green);
  return Color::rgb(red, green, channel(&Color::blue));
}

/// What goes unchanged from an elder to its egg, and from an egg to its hatchling.
void copy_bloodline(const Heritage& from, Heritage& to) {
  // The casts limit the assignment to the race flags, so the other inherited fields are not
  // overwritten.
  static_cast<RaceWinFlags&>(to) = static_cast<const RaceWinFlags&>(from);
  to.vcolor = from.vcolor;
  for (const Ability& ability : kAbilities) to.*ability.grade = from.*ability.grade;
}

}  // namespace

void draw_talents(Heritage& newcomer, Random& random) {
  for (const Ability& ability : kAbilities) {
    newcomer.*ability.points = 10 * random.whole(0, 5);
    newcomer.*ability.grade = random.whole(0, 5);
  }
}

void createegg(EggRecord& egg, const VazudRecord& layer, const VazudRecord& partner,
               Random& random) {
  for (const Ability& ability : kAbilities) {
    egg.*ability.grade = inherited_grade(layer.*ability.grade, partner.*ability.grade, random);
  }
  egg.vcolor = inherited_color(layer.vcolor, partner.vcolor, random);
}

bool will_be_reborn(const VazudRecord& elder) {
  constexpr double kTooManyKicks = 2000;
  // A count of exactly 2000 already rules rebirth out.
  return elder.vabuse < kTooManyKicks;
}

void pass_on(const VazudRecord& elder, EggRecord& egg) {
  copy_bloodline(elder, egg);
  for (const Ability& ability : kAbilities) {
    egg.*ability.level = ability == kStamina ? 4 : 2;
    // One hundredth survives: 3,400 points become 34.
    egg.*ability.points = elder.*ability.points / 100;
  }
  egg.name = elder.name;
  egg.vabuse = elder.vabuse / 2;
  egg.evl_time = elder.evl_time + 1;
}

void hatch_into(const EggRecord& egg, VazudRecord& hatchling) {
  copy_bloodline(egg, hatchling);
  for (const Ability& ability : kAbilities) {
    hatchling.*ability.level = egg.*ability.level;
    hatchling.*ability.points = egg.*ability.points;
  }
  // An unnamed egg leaves the hatchling with the name it already has.
  if (!egg.name.empty()) hatchling.name = egg.name;
  hatchling.lore = lore_of_offspring(egg.lore);
  hatchling.rarity = egg.rarity;
  hatchling.vabuse = egg.vabuse;
  hatchling.evl_time = egg.evl_time;
}

}  // namespace radidode
