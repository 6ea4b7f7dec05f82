/*
 * Gives panels a creature's plain picture and the short words for its form and class, using the
 * record without changing it.
 */
#include "creatures/portrait.h"

#include "creatures/look.h"

namespace radidode {

void gui_draw_vazud(DrawList& out, const VazudRecord& creature, Vec2 foot, double scale,
                    double frame, double alpha) {
  // Fields not named keep their defaults; a wing size of 0 and empty hat and mask slots draw
  // nothing.
  const Look look{
      .form = creature.deze_type, .color = creature.vcolor, .alpha = alpha, .frame = frame};
  draw_look(out, look, foot, Vec2(scale));
}

std::string_view deze_a(Form form) {
  constexpr std::array<std::string_view, 3> kLabels{"Ntrl", "Dark", "Hero"};
  return look_up(kLabels, form, kLabels[0]);
}

std::string_view deze_ev(Evolution evolution) {
  constexpr std::array<std::string_view, 12> kLabels{"Child",   "Normal",  "Run",     "Swim",
                                                     "Power",   "Fly",     "Run/Swm", "Run/Fly",
                                                     "Run/Pwr", "Swm/Fly", "Swm/Pwr", "Fly/Pwr"};
  // A value outside the table reads as "Normal", not as the first label.
  return look_up(kLabels, evolution, kLabels[1]);
}

}  // namespace radidode
