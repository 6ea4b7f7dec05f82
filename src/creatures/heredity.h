#pragma once

// What a creature is born with, and what passes from one generation to the next.

#include "core/vazud_record.h"

namespace radidode {

class Random;

/// A few points and a grade for each ability, by chance.
void draw_talents(Heritage& newcomer, Random& random);

/// Gives a newly laid egg its grades and its colour.
void createegg(EggRecord& egg, const VazudRecord& layer, const VazudRecord& partner,
               Random& random);

/// Whether an old creature was treated well enough to come back.
bool will_be_reborn(const VazudRecord& elder);
void pass_on(const VazudRecord& elder, EggRecord& egg);

void hatch_into(const EggRecord& egg, VazudRecord& hatchling);

}  // namespace radidode
