#pragma once

#include "core/save/save_data.h"

namespace radidode {

/// A long-played garden with one of everything, and creatures on the verge of every turn of life.
SaveData busy_save(DateTime last_login, int creatures);

}  // namespace radidode
