#include "core/ui/style.h"

#include <fmt/core.h>

namespace radidode {

std::string number_text(double number) {
  // Adding zero turns -0 into 0.
  return fmt::format("{:.{}f}", number + 0.0, number == std::floor(number) ? 0 : 2);
}

}  // namespace radidode
