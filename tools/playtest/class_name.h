#pragma once

#include <string>

#include "engine/entity.h"

namespace radidode {

/// The name of the entity's own class, without any namespace.
std::string class_name_of(const Entity& entity);

}  // namespace radidode
