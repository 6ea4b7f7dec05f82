/*
 * Demangles the name of an entity's run-time type and drops the namespaces in front of it.
 */
#include "playtest/class_name.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace radidode {

std::string class_name_of(const Entity& entity) {
  const char* const mangled = typeid(entity).name();
  // The demangler allocates with malloc, hence free. If it fails, the mangled name stands in.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : mangled;
  // Template arguments may hold colons too, so the search starts at the first '<' and runs
  // backwards: "a::B<c::D>" gives "B<c::D>". Without a '<' it starts at the end.
  const std::size_t last_colon = name.rfind(':', name.find('<'));
  return last_colon == std::string::npos ? name : name.substr(last_colon + 1);
}

}  // namespace radidode
