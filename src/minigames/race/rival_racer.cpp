/*
 * Gives a rival its abilities, stamina and looks at creation, drawn at random within the ranges of
 * the level's class; the course picks the strong ability and the coat colours. Racer::create()
 * runs first, and movement is left to Racer.
 */
#include "minigames/race/rival_racer.h"

#include "minigames/contest/contestants.h"

namespace radidode {
namespace {

struct RivalClass {
  Range speciality;  ///< Points of the course's own ability.
  Range others;
  Range stamina;
  bool evolved = false;  ///< Otherwise all are neutral, and every other one is plain white.
};

constexpr std::array<RivalClass, kLevels> kClasses{{
    {{100, 600}, {100, 600}, {500, 1000}},
    {{2000, 3000}, {500, 1000}, {2000, 4000}, true},
    {{7000, 9000}, {1000, 2000}, {7000, 10000}, true},
}};

constexpr std::array<Ability, kRaceCourses> kSpecialities{kRun, kSwim, kFly, kPower};

}  // namespace

void MiniGame3_Race_Deze::create() {
  Racer::create();
  const RivalClass& rank = kClasses.at(state().raceLevel - 1);
  const int team = state().raceCourse - 1;

  for (const Ability& ability : kAbilities) this->*ability.points = rank.others.drawn(random());
  // Follows the loop so that the speciality's range has the last word. On level 2 and course 2,
  // swimming gets 2000 to 3000 and the rest 500 to 1000.
  this->*kSpecialities.at(team).points = rank.speciality.drawn(random());
  vstaminastat = rank.stamina.drawn(random());

  if (rank.evolved) deze_type = any_form(random());
  const bool plain = !rank.evolved && random().one_in(2);
  vcolor = plain ? kWhite : team_coats(state().raceLevel).at(team).drawn(random());
}

}  // namespace radidode
