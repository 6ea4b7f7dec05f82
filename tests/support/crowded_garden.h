#pragma once

#include "support/playthrough.h"

namespace radidode {

/// So many dressed, winged creatures and as many fruit, among 20 paving tiles and 5 fruit bushes.
SaveData crowded_save(int creatures);

}  // namespace radidode
