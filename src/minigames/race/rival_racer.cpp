#include "minigames/race/rival_racer.h"

#include "engine/random.h"

namespace radidode {
namespace {

struct Range {
  double low = 0;
  double high = low;

  double drawn(Random& random) const { return random.between(low, high); }
};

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

struct Coat {
  Range red, green, blue;
};

struct RivalTeam {
  Ability speciality;
  std::array<Coat, kLevels> coats;
};

// clang-format off
constexpr std::array<RivalTeam, kRaceCourses> kTeams{{
    {kRun,   {{{{196},      {255},      {212}},
               {{10, 210},  {255},      {10, 210}},
               {{60, 200},  {255},      {60, 200}}}}},
    {kSwim,  {{{{255},      {255},      {230, 255}},
               {{200, 255}, {200, 255}, {205, 255}},
               {{200, 255}, {200, 255}, {55, 255}}}}},
    {kFly,   {{{{255},      {230, 255}, {255}},
               {{200, 255}, {205, 255}, {200, 255}},
               {{200, 255}, {55, 255},  {200, 255}}}}},
    {kPower, {{{{255},      {230, 255}, {230, 255}},
               {{255},      {205, 255}, {205, 255}},
               {{255},      {55, 255},  {55, 255}}}}},
}};
// clang-format on

Color color_from(const Coat& coat, Random& random) {
  const Vec3 channels{coat.red.drawn(random), coat.green.drawn(random), coat.blue.drawn(random)};
  return Color::rgb(channels.x, channels.y, channels.z);
}

}  // namespace

void MiniGame3_Race_Deze::create() {
  Racer::create();
  const RivalClass& rank = kClasses.at(state().raceLevel - 1);
  const RivalTeam& team = kTeams.at(state().raceCourse - 1);

  for (const Ability& ability : kAbilities) this->*ability.points = rank.others.drawn(random());
  this->*team.speciality.points = rank.speciality.drawn(random());
  vstaminastat = rank.stamina.drawn(random());

  if (rank.evolved) deze_type = random().one_of({Form::neutral, Form::dark, Form::hero});
  const bool plain = !rank.evolved && random().one_in(2);
  vcolor = plain ? kWhite : color_from(team.coats.at(state().raceLevel - 1), random());
}

}  // namespace radidode
