#pragma once

#include <span>
#include <string_view>

namespace radidode {

inline constexpr int kQuipCount = 34;

/// The title screens' one-liners, from slot 1; slot 0 is blank.
std::span<const std::string_view, kQuipCount + 1> array_menutext();

}  // namespace radidode
