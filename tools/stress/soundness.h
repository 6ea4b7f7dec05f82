#pragma once

#include <stdexcept>
#include <string>

namespace radidode {

/// Throws unless a promise of the game holds.
inline void require(bool holds, const char* promise) {
  if (!holds) throw std::runtime_error(std::string("broken promise: ") + promise);
}

/// Of a save that the game has written: it reads without damage and writes back the same.
void require_sound_save(const std::string& text);

}  // namespace radidode
