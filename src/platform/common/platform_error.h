#pragma once

#include <stdexcept>

namespace radidode {

/// The machine lacks something the program cannot do without. The text is for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace radidode
