#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace radidode {

/// Runs one command a line until the input or the game ends, and answers each with its output and
/// `ok`, `error: ` or `ended`. The result is whether every command succeeded.
bool run_script(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace radidode
