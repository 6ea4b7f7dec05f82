#pragma once

#include <array>
#include <optional>

#include "core/vazud_record.h"

namespace radidode {

/// What a child's levels make of it.
struct EvolutionOutcome {
  Evolution kind = Evolution::normal;
  std::array<std::optional<Color>, 2> tints{};  ///< Its colour moves a quarter toward each.
  double Heritage::*raised_grade = nullptr;
};

EvolutionOutcome evolution_of(const VazudRecord& child);

/// The age in frames above which a child evolves; stamina brings it closer.
double evolution_age(const VazudRecord& child);

/// Evolves the child: its class, colour, one grade and its form.
void chooseev(VazudRecord& child);

}  // namespace radidode
