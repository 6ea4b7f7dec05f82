#pragma once

// Who turns up, at the races and in the dojo alike.

#include "core/vazud_record.h"
#include "engine/random.h"

namespace radidode {

class Game;

/// Makes `entrant` the saved creature with that id. An unknown id leaves it as it is; without a
/// saved game a green stand-in takes part.
void read_entrant(const Game& game, double id, VazudRecord& entrant);

/// What a rival's number is drawn from.
struct Range {
  double low = 0;
  double high = low;

  double drawn(Random& random) const { return random.between(low, high); }
};

/// What a rival's colour is drawn from.
struct Coat {
  Range red, green, blue;

  Color drawn(Random& random) const;
};

/// The colours of the four race teams, in the order of their courses.
using TeamCoats = std::array<Coat, kRaceCourses>;
/// They grow bolder with the level, which counts from 1.
const TeamCoats& team_coats(int level);

Form any_form(Random& random);

}  // namespace radidode
