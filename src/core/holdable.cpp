/*
 * Answers from the press router, so no flag here can fall out of step.
 */
#include "core/holdable.h"

#include "core/game.h"

namespace radidode {

bool Holdable::select() const {
  return entity_.game().presses.is_taken_by(entity_, PressOwner::held);
}

}  // namespace radidode
