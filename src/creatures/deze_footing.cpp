// Where a creature may stand: apart from the others, clear of walls, and lower by the sea.

#include "core/game.h"
#include "creatures/deze.h"
#include "garden/motion.h"
#include "garden/plots.h"
#include "garden/water_rules.h"

namespace radidode {

void Deze::keep_apart() {
  constexpr double kElbowRoom = 2;
  if (const Deze* other = neighbour(Circle{position(), kElbowRoom}, kElbowRoom)) {
    move_apart(*this, *other);
  }
}

void Deze::sink_by_the_sea() {
  if (select_hand) z = 0;
  const WaterBand band = water_band_of(*this);
  if (band == WaterBand::shore && v_flying < 1 && !is_off_the_ground(sprite)) {
    z = shore_height(*this);
  }
  if (band == WaterBand::deep) ripple_over(*this);
}

void Deze::collisions() {}

}  // namespace radidode
