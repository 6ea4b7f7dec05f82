/*
 * Holds the arithmetic for levels, needs, mood and wages. The functions share no state: each works
 * on the record or numbers it is given, and how often they run is up to the caller.
 */
#include "creatures/growth.h"

#include <cmath>

namespace radidode {
namespace {

constexpr double kFull = 100;

/// By job: the points that set its pay.
constexpr std::array<double Heritage::*, 5> kJobSkills{nullptr, kFly.points, kPower.points,
                                                       kSwim.points, kRun.points};

}  // namespace

int level_up_abilities(VazudRecord& creature) {
  constexpr double kPointsPerLevel = 200;
  constexpr double kPointsPerGrade = 10;
  int gained = 0;
  for (const Ability& ability : kAbilities) {
    if (creature.*ability.progress <= kFull) continue;
    // Whatever went past 100 is lost, so a progress of 130 still gives one level.
    creature.*ability.progress = 0;
    creature.*ability.level += 1;
    // At grade 3 a level is worth 200 + 10 * 3 = 230 points.
    creature.*ability.points += kPointsPerLevel + kPointsPerGrade * creature.*ability.grade;
    ++gained;
  }
  return gained;
}

void clamp_needs(VazudRecord& creature) {
  creature.vmood = std::clamp(creature.vmood, 0.0, kFull);
  creature.vbelly = std::clamp(creature.vbelly, 0.0, kFull);
}

void clamp_record(VazudRecord& creature) {
  constexpr double kFullAlignment = 255;
  clamp_needs(creature);
  creature.vdata = std::clamp(creature.vdata, -kFullAlignment, kFullAlignment);
  creature.vtire = std::clamp(creature.vtire, 0.0, kMostTired);
  for (const Ability& ability : kAbilities) {
    creature.*ability.progress = std::max(creature.*ability.progress, 0.0);
    // Anything above 109 becomes 110, a fraction such as 109.5 included.
    if (creature.*ability.level > kHighestLevel - 1) creature.*ability.level = kHighestLevel;
  }
}

double mood_drift(double belly, int grass_tufts) {
  // Belly 80 with 5 tufts gives 75 / 99 - 0.01, about 0.75; belly 0 with 30 tufts gives about
  // -0.31.
  return grass_tufts == 0 ? 0.001 : (belly - grass_tufts) / 99 - 0.01;
}

double job_pay(const VazudRecord& creature, std::chrono::minutes away) {
  constexpr double kFramesPerMinute = 3600;
  constexpr double kFramesPerCoin = 50'000;
  constexpr double kCapPerStamina = 500;
  // Job 0 and jobs outside the table both end up as null, which pays nothing.
  const auto skill = look_up(kJobSkills, creature.job, nullptr);
  if (skill == nullptr || away.count() <= 0) return 0;

  // An hour is 216,000 frames, or 4.32 coins, rounded to 4 before skill multiplies it.
  const double base =
      std::round(static_cast<double>(away.count()) * kFramesPerMinute / kFramesPerCoin);
  const double cap = kCapPerStamina * ability_factor(creature.vstaminastat);
  return std::max(std::min(base * ability_factor(creature.*skill), cap), 0.0);
}

}  // namespace radidode
