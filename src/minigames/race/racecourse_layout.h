#pragma once

#include "minigames/race/course.h"

namespace radidode {

class Game;

/// Spawns the field, the track with its zones, the podiums and all that stands around them.
void lay_out_racecourse(Game& game, const RaceCourse& course);

}  // namespace radidode
