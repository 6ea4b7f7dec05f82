#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace radidode::bake {

/// A fault in the sources, worded for the artist who has to mend it.
class Error : public std::runtime_error {
 public:
  template <class... Arguments>
  explicit Error(fmt::format_string<Arguments...> message, Arguments&&... arguments)
      : std::runtime_error(fmt::format(message, std::forward<Arguments>(arguments)...)) {}
};

}  // namespace radidode::bake
