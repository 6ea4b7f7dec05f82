#pragma once

#include <string_view>

namespace radidode {

class Random;

std::string_view random_creature_name(Random& random);
/// An egg comes with a plainer name, which its hatchling keeps.
std::string_view random_egg_name(Random& random);

}  // namespace radidode
