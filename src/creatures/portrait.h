#pragma once

#include <string_view>

#include "core/vazud_record.h"
#include "engine/draw_list.h"

namespace radidode {

/// A creature's bare body and plain eyes, flat, for panels. At scale 1 it is about 104 wide.
void gui_draw_vazud(DrawList& out, const VazudRecord& creature, Vec2 foot, double scale,
                    double frame = 0, double alpha = 1);

/// The short labels of a form and of an evolution class.
std::string_view deze_a(Form form);
std::string_view deze_ev(Evolution evolution);

}  // namespace radidode
