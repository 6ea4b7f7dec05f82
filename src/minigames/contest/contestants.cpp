#include "minigames/contest/contestants.h"

#include "core/game.h"
#include "core/hand/save_game.h"
#include "core/save/save_store.h"

namespace radidode {
namespace {

// clang-format off
constexpr std::array<TeamCoats, kLevels> kTeamCoats{{
    {{{{196},      {255},      {212}},
      {{255},      {255},      {230, 255}},
      {{255},      {230, 255}, {255}},
      {{255},      {230, 255}, {230, 255}}}},

    {{{{10, 210},  {255},      {10, 210}},
      {{200, 255}, {200, 255}, {205, 255}},
      {{200, 255}, {205, 255}, {200, 255}},
      {{255},      {205, 255}, {205, 255}}}},

    {{{{60, 200},  {255},      {60, 200}},
      {{200, 255}, {200, 255}, {55, 255}},
      {{200, 255}, {55, 255},  {200, 255}},
      {{255},      {55, 255},  {55, 255}}}},
}};
// clang-format on

}  // namespace

void read_entrant(const Game& game, double id, VazudRecord& entrant) {
  constexpr double kStandInPoints = 55;
  // Sets the name, colour and ability points alone; other fields keep what the caller put there.
  if (!game.saves().has_savefile()) {
    entrant.name = "Vazud";
    entrant.vcolor = kGreen;
    for (const Ability& ability : kAbilities) entrant.*ability.points = kStandInPoints;
  } else if (const auto saved = read_vazud_by_number(game, id)) {
    entrant = *saved;
  }
}

// A range written with one number has equal ends, so {255} pins its channel while {200, 255} lets
// it vary.
Color Coat::drawn(Random& random) const {
  // Braces fix the order of the draws; a call's arguments would leave it to the compiler.
  const Vec3 channels{red.drawn(random), green.drawn(random), blue.drawn(random)};
  return Color::rgb(channels.x, channels.y, channels.z);
}

// Level 1 reads entry 0. A level outside the table, 0 included, makes at() throw.
const TeamCoats& team_coats(int level) { return kTeamCoats.at(level - 1); }

Form any_form(Random& random) { return random.one_of({Form::neutral, Form::dark, Form::hero}); }

}  // namespace radidode
