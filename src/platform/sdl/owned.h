#pragma once

#include <memory>

namespace radidode::sdl {

template <auto free>
struct Deleter {
  void operator()(auto* resource) const { free(resource); }
};

/// Owns something of SDL's, given the function that frees it.
template <class T, auto free>
using Owned = std::unique_ptr<T, Deleter<free>>;

}  // namespace radidode::sdl
