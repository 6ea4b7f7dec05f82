#pragma once

#include <string_view>

namespace radidode::bench {

/// Start-up and memory need a process of their own: the benchmark runs itself with this argument.
inline constexpr std::string_view kVisitArgument = "--visit";

/// That process: the desktop game, on a short tour.
void visit_garden();

}  // namespace radidode::bench
